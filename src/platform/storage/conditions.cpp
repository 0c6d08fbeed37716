/*
 * Checks a condition against a table's layout and answers the index of its field, or raises an
 * error that names the table and the field.
 */
#include "platform/storage/conditions.hpp"

#include <string>

namespace vostrel {
namespace {

// A field type without a case of its own counts as text.
Value::Type valueType(FieldType type) {
    switch (type) {
        case FieldType::number: return Value::Type::number;
        case FieldType::date: return Value::Type::date;
        case FieldType::logical: return Value::Type::logical;
        default: return Value::Type::text;
    }
}

}  // namespace

std::size_t checkedField(std::string_view table, const Layout& layout, const Condition& condition) {
    const auto index = layout.find(condition.field);
    if (!index)
        throw RuntimeError("the table " + std::string(table) + " has no field " + std::string(condition.field));
    const Value::Type type = valueType(layout[*index].type);
    // NIL passes for a field of any type; text given for a date field raises the error.
    if (!condition.value->isNil() && condition.value->type() != type)
        throw RuntimeError("the field " + layout[*index].name + " of the table " + std::string(table) +
                           " is compared with " + describe(condition.value->type()) + ", not " + describe(type));
    return *index;
}

}  // namespace vostrel
