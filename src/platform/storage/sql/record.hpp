#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/sql/connection.hpp"

namespace vostrel::sql {

/// A copy of a row of a result, which lets the statement end. A cell becomes a value only when it is read.
class Record {
public:
    Record() = default;
    explicit Record(const Statement& statement);

    Cell cell(std::size_t column) const;

    /// Raises an error, which names the connection's file, the table, the field, the row's `ID` where it is known
    /// and the cell, when the cell holds nothing that the field could.
    Value read(std::size_t column, const Field& field, std::string_view table, std::optional<std::int64_t> id,
               const Connection& connection) const;

private:
    struct PackedCell {
        Cell::Kind kind;
        std::uint32_t size;
        std::int64_t content;  ///< the bits of a number, or where the bytes begin
    };

    std::vector<PackedCell> cells_;
    std::string bytes_;
};

}  // namespace vostrel::sql
