#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/cursor.hpp"
#include "platform/storage/sql/connection.hpp"
#include "platform/storage/table_definition.hpp"

namespace vostrel::sql {

/// A SELECT that a rule has written, ready to run many times.
class PassThrough {
public:
    /// What the rows of the result are.
    struct Heading {
        std::shared_ptr<Connection> connection;
        std::string table;
        Layout layout;
    };

    PassThrough(std::shared_ptr<Connection> connection, std::string_view text,
                std::span<const TableDefinition> definitions);

    /// A read-only copy of the result; null when it has no rows.
    std::unique_ptr<Cursor> run(std::span<const Value> values);

private:
    Heading readHeading() const;
    Field fieldOf(int column) const;

    std::shared_ptr<Connection> connection_;
    std::span<const TableDefinition> definitions_;
    Statement statement_;
    std::shared_ptr<const Heading> heading_;
};

}  // namespace vostrel::sql
