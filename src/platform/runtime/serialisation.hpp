#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/runtime/value.hpp"

// A value as bytes: the mark "VSV1", then one value and nothing after it.
//
//     U                              NIL
//     T  F                           true, false
//     N5:12.50                       a number: the count of its bytes, a colon, the bytes
//     C4:text                        a text, likewise
//     D8:20240131                    a date, likewise; the empty one is eight blanks
//     A2:  value value               an array: the count of its elements, a colon, the elements
//     O4:Klas 1:  5:Nazwa value      an object: its class, the count of its variables, the name and value of each
//
// The blanks between the pieces above are not written: {1, "a"} is "VSV1A2:N1:1C1:a".
namespace vostrel {

/// Bytes longer than this are refused, as are values nested deeper than `maxArrayDepth`.
constexpr std::size_t maxSerialisedBytes = std::size_t{32} << 20;

/// Raises an error for a code block. Of an object, the published variables are written.
std::string serialise(const Value& value);

/// Raises an error for bytes that are no such value, or hold more than a million values. Making an object runs its
/// class's code, so the bytes may name only the classes that the caller expects.
Value deserialise(std::string_view bytes, std::initializer_list<std::string_view> classes = {});

}  // namespace vostrel
