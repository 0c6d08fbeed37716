/*
 * Writes values as JSON on one line, with `jsonObject` and `jsonValue` calling each other. Kinds
 * that JSON lacks become small objects with one member, so a date cannot be mistaken for a text.
 */
#include "host/json.hpp"

#include <nlohmann/json.hpp>

#include "platform/runtime/object.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::host {
namespace {

std::string jsonText(std::string_view text) {
    // -1 means no line breaks, and `false` leaves letters beyond ASCII unescaped. The `replace`
    // handler matters because the default one throws on bytes that are not UTF-8.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Written by hand, because the JSON library would take a number through binary floating point.
std::string jsonValue(const Value& value, int depth) {
    switch (value.type()) {
        case Value::Type::nil: return "null";
        case Value::Type::logical: return value.logical() ? "true" : "false";
        case Value::Type::number: return value.number().toString();
        case Value::Type::text: return jsonText(value.text());
        case Value::Type::date: return jsonObject({{"date", value.date().toIso()}});
        case Value::Type::block: return jsonObject({{"block", true}});
        case Value::Type::object: return jsonObject({{"object", value.object()->className()}});
        case Value::Type::array: break;
    }
    std::vector<std::string> elements;
    // The depth grows with each nested array, and `deeperInArray` is what ends the recursion when
    // an array holds itself.
    for (const Value& element : value.array())
        elements.push_back(jsonValue(element, deeperInArray(depth)));
    return '[' + join(elements, ", ") + ']';
}

}  // namespace

std::string jsonObject(const std::vector<JsonMember>& members) {
    std::vector<std::string> written;
    written.reserve(members.size());
    for (const JsonMember& member : members)
        written.push_back(jsonText(member.key) + ": " + jsonValue(member.value, 0));
    return '{' + join(written, ", ") + '}';
}

}  // namespace vostrel::host
