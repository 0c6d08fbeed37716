/*
 * Copies a row out of a running statement into one vector of small cells and one string that holds
 * the bytes of them all. cell() rebuilds a Cell from these, and read() decodes it by the field's
 * type.
 */
#include "platform/storage/sql/record.hpp"

#include <bit>

namespace vostrel::sql {

Record::Record(const Statement& statement) : cells_(static_cast<std::size_t>(statement.columnCount())) {
    int column = 0;
    for (PackedCell& packed : cells_) {
        const Cell copied = statement.cell(column++);
        packed.kind = copied.kind;
        // A real keeps its exact bits in the integer, and cell() turns them back by the same cast.
        packed.content = copied.kind == Cell::Kind::real ? std::bit_cast<std::int64_t>(copied.real) : copied.integer;
        if (!copied.bytes.empty()) {
            packed.size = static_cast<std::uint32_t>(copied.bytes.size());
            // An offset stays right when bytes_ grows and moves, as a pointer would not. The texts
            // "AB" and "CDE" are kept as "ABCDE", at 0 with size 2 and at 2 with size 3.
            packed.content = std::ssize(bytes_);
            bytes_ += copied.bytes;
        }
    }
}

Cell Record::cell(std::size_t column) const {
    const auto [kind, size, content] = cells_[column];
    switch (kind) {
        case Cell::Kind::integer: return {.kind = kind, .integer = content};
        case Cell::Kind::real: return {.kind = kind, .real = std::bit_cast<double>(content)};
        // The bytes are a view into this record and last no longer than it does.
        default: return {.kind = kind, .bytes = {bytes_.data() + content, size}};
    }
}

Value Record::read(std::size_t column, const Field& field, std::string_view table, std::optional<std::int64_t> id,
                   const Connection& connection) const {
    std::optional<Value> value = decode(cell(column), field);
    // fail must not return, since the value is dereferenced right after it.
    if (!value)
        connection.fail("the field " + field.name + (table.empty() ? "" : " of " + std::string(table)) +
                        (id ? " in the record with ID " + std::to_string(*id) : "") + " holds no " +
                        (field.type == FieldType::date ? "date" : "number") + ": " + shown(cell(column)));
    return std::move(*value);
}

}  // namespace vostrel::sql
