#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/runtime/cursor.hpp"

namespace vostrel {

/// A field equals a value. Texts are compared without their trailing blanks; leading blanks and letter
/// case count. A blank value matches NULL too. A value that the field could not hold matches nothing.
struct Condition {
    std::string_view field;
    const Value* value;
    bool byDigits = false;  ///< only the digits of both texts are compared
};

/// One table of either storage: a DBF file, or an SQL table or one year of it.
class Table {
public:
    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    virtual ~Table() = default;

    /// All the records that are not deleted, in record order, those appended later included.
    virtual std::unique_ptr<Cursor> open() = 0;

    /// The records that meet all the conditions, in record order; null when there is none. The set is fixed
    /// now: changing or deleting records under way skips none and repeats none.
    /// A field that the table lacks, or a value of another type than its field, raises an error.
    virtual std::unique_ptr<Cursor> find(std::span<const Condition> conditions) = 0;
};

}  // namespace vostrel
