#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/sql/connection.hpp"
#include "platform/storage/table.hpp"

namespace vostrel::sql {

/// A query's conditions as SQL. The layout must outlive it.
class WhereClause {
public:
    /// Raises an error for a condition that the table cannot answer.
    WhereClause(std::string_view table, const Layout& layout, std::span<const Condition> conditions);

    /// Equal for clauses of one table that have the same text, and quicker to make.
    const std::string& key() const { return key_; }
    /// With a blank in front; empty without conditions.
    std::string text() const;
    void bind(Statement& statement) const;

private:
    enum class Test : char { equal = '=', equalOrNull = '?', sameDigits = '#', sameTally = '+' };

    struct Term {
        const Field* field;
        Test test;
        Value value;

        std::string text() const;
    };

    static Term termFor(const Field& field, const Condition& condition);

    std::vector<Term> terms_;
    std::string key_;
};

}  // namespace vostrel::sql
