/*
 * Turns plain text into XML markup and back, and checks characters and names on the way. For whole
 * documents it finds the encoding in the XML declaration, then either decodes the bytes by it or
 * rewrites it as UTF-8. `escaped` and the entity lookup of `unescaped` share one table, and
 * whatever XML forbids ends in `reject`, which throws.
 */
#include "platform/tekra/xml_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "platform/runtime/code_page.hpp"
#include "platform/runtime/error.hpp"
#include "platform/runtime/names.hpp"
#include "platform/runtime/text.hpp"
#include "platform/runtime/utf8.hpp"

namespace vostrel::xml {
namespace {

constexpr auto npos = std::string_view::npos;

struct Entity {
    std::string_view name;
    char character;
};

constexpr std::array<Entity, 5> entities{{{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}}};

constexpr bool isAllowed(char32_t code) {
    // The gaps leave out the surrogates 0xD800 to 0xDFFF, 0xFFFE and 0xFFFF, and every character
    // below the space except tab, line feed and carriage return.
    return code == '\t' || code == '\n' || code == '\r' || (code >= ' ' && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

/// The part of the document that names its encoding; empty when that is UTF-8.
std::string_view foreignEncoding(std::string_view document) {
    // Without `<?xml` at the very start the length is 0, so the searches below run on an empty
    // view and find nothing.
    const std::string_view declaration = document.substr(0, document.starts_with("<?xml") ? document.find("?>") : 0);
    // When "encoding" is absent, the inner search gives `npos` and the outer one finds nothing
    // either, so the quotes of the version are not mistaken for those of an encoding.
    const std::size_t opening = declaration.find_first_of("\"'", declaration.find("encoding"));
    if (opening == npos)
        return {};
    const std::string_view rest = declaration.substr(opening + 1);
    const std::string_view name = rest.substr(0, rest.find(declaration[opening]));
    // The name is a view into `document`; `declaredAsUtf8` depends on that to compute its offset.
    return sameName(name, "UTF-8") ? std::string_view() : name;
}

/// The character of a reference that is given without its "&" and ";".
char32_t referredTo(std::string_view reference) {
    if (const auto* entity = std::ranges::find(entities, reference, &Entity::name); entity != entities.end())
        return static_cast<char32_t>(entity->character);
    if (!reference.starts_with('#'))
        reject("an unknown entity");
    const bool isHexadecimal = reference.starts_with("#x");
    const std::string_view digits = reference.substr(isHexadecimal ? 2 : 1);
    std::uint32_t code = 0;
    // The number must use up all the digits: "#x41" gives 65, "#4z" is refused. No digits at all,
    // or a number too big for 32 bits, leave `code` at 0, which `isAllowed` refuses.
    if (std::from_chars(digits.begin(), digits.end(), code, isHexadecimal ? 16 : 10).ptr != digits.end() ||
        !isAllowed(code))
        reject("a wrong character reference");
    return code;
}

}  // namespace

void reject(const std::string& problem) {
    throw RuntimeError("malformed XML: " + problem);
}

std::string decoded(std::string_view bytes) {
    const std::string_view encoding = foreignEncoding(bytes);
    if (encoding.empty())
        return std::string(bytes);
    checkName(encoding);
    return CodePage::named(encoding).decode(bytes);
}

std::string declaredAsUtf8(std::string_view document) {
    // The mark goes first, because `foreignEncoding` looks for the declaration at the first byte.
    if (document.starts_with(utf8::byteOrderMark))
        document.remove_prefix(utf8::byteOrderMark.size());
    std::string text(document);
    // Both views share one buffer, so their distance is the position of the name in the copy as
    // well. In `<?xml version="1.0" encoding="ISO-8859-2"?>` the ten characters from offset 30 are
    // replaced.
    if (const std::string_view encoding = foreignEncoding(document); !encoding.empty())
        text.replace(static_cast<std::size_t>(encoding.data() - document.data()), encoding.size(), "UTF-8");
    return text;
}

void checkCharacters(std::string_view text) {
    while (!text.empty()) {
        const auto [code, size] = utf8::first(text);
        if (!code || !isAllowed(*code))
            reject(code ? "a control character" : "bytes that are not UTF-8");
        text.remove_prefix(size);
    }
}

void checkName(std::string_view name) {
    // These may continue a name but not begin it.
    const auto mayFollow = [](char byte) { return isDigit(byte) || byte == '-' || byte == '.'; };
    const auto belongs = [&](char byte) {
        return isNameCharacter(byte) || mayFollow(byte) || byte == ':' || static_cast<unsigned char>(byte) >= 0x80;
    };
    if (name.empty() || mayFollow(name.front()) || !std::ranges::all_of(name, belongs))
        reject('"' + std::string(name) + "\" is not a name");
    // Bytes from 0x80 up passed the test above one by one; here they must also form valid UTF-8.
    checkCharacters(name);
}

std::string escaped(std::string_view text, Place place) {
    checkCharacters(text);
    // A reader changes a plain carriage return anywhere, and tabs and line feeds in an attribute.
    const std::string_view special = place == Place::attribute ? "&<>\r\"\t\n" : "&<>\r";
    std::string markup;
    for (const char byte : text) {
        const auto* entity = std::ranges::find(entities, byte, &Entity::character);
        // The apostrophe is never special, so an attribute's value has to be written between
        // double quotes. Special characters without an entity become numbers: a tab in an
        // attribute turns into `&#9;`.
        if (special.find(byte) == npos)
            markup += byte;
        else
            markup += '&' + (entity != entities.end() ? std::string(entity->name) : '#' + std::to_string(byte)) + ';';
    }
    return markup;
}

std::string unescaped(std::string_view markup, Place place) {
    std::string text;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] == '&') {
            const std::size_t end = markup.find(';', i);
            if (end == npos)
                reject("a stray \"&\"");
            // The character is appended as it is and the scan resumes after the semicolon. So
            // `&amp;lt;` gives `&lt;` and is not resolved twice, and `&#10;` in an attribute
            // remains a line feed, while a literal one becomes a space.
            utf8::append(text, referredTo(markup.substr(i + 1, end - i - 1)));
            i = end;
        } else if (markup[i] == '<') {
            reject("a stray \"<\"");
        } else if (!markup.substr(i).starts_with("\r\n")) {
            const char byte = markup[i] == '\r' ? '\n' : markup[i];
            text += place == Place::attribute && (byte == '\n' || byte == '\t') ? ' ' : byte;
        }
    }
    return text;
}

}  // namespace vostrel::xml
