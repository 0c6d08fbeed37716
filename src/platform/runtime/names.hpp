#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

// Names of classes, messages, variables, tables and fields: ASCII, matched without regard to case.
namespace vostrel {

constexpr char foldCase(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

constexpr bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, foldCase, foldCase);
}

constexpr bool isNameCharacter(char character) {
    return (foldCase(character) >= 'A' && foldCase(character) <= 'Z') || (character >= '0' && character <= '9') ||
           character == '_';
}

/// Letters, digits and "_", and no digit first.
constexpr bool isIdentifier(std::string_view text) {
    return !text.empty() && text.front() > '9' && std::ranges::all_of(text, isNameCharacter);
}

struct NameHash {
    using is_transparent = void;

    std::size_t operator()(std::string_view name) const {
        std::size_t hash = 0;
        for (const char character : name)
            hash = hash * 31 + static_cast<unsigned char>(foldCase(character));
        return hash;
    }
};

struct NameEqual {
    using is_transparent = void;

    bool operator()(std::string_view a, std::string_view b) const { return sameName(a, b); }
};

/// A hash table by name, searched without making a copy of the name.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, NameEqual>;

}  // namespace vostrel
