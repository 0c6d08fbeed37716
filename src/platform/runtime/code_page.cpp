/*
 * Translates between UTF-8 and one-byte encodings with two tables, built once for each code page
 * name: from the upper 128 bytes to characters, and back. iconv is needed only to build them;
 * decoding and encoding then work from the tables, and ASCII passes through unchanged.
 */
#include "platform/runtime/code_page.hpp"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/runtime/error.hpp"
#include "platform/runtime/names.hpp"
#include "platform/runtime/scope_exit.hpp"
#include "platform/runtime/utf8.hpp"

namespace vostrel {
namespace {

constexpr auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };

}  // namespace

const CodePage& CodePage::named(std::string_view name) {
    static std::mutex guard;
    static NameMap<CodePage> known;
    // The lock covers the construction too, so two threads cannot build the same page at once. A
    // name that iconv does not know throws before anything is stored, and is tried afresh next
    // time.
    const std::scoped_lock lock(guard);
    auto found = known.find(name);
    if (found == known.end())
        found = known.emplace(name, CodePage(std::string(name))).first;
    return found->second;
}

CodePage::CodePage(const std::string& name) {
    iconv_t converter = iconv_open("WCHAR_T", name.c_str());
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        throw RuntimeError("unknown code page " + name);
    const ScopeExit closing([converter] { iconv_close(converter); });

    for (std::size_t i = 0; i < upperHalf_.size(); ++i) {
        char byte = static_cast<char>(0x80 + i);
        // A byte that the code page leaves undefined keeps its number, so that it survives the way back.
        auto code = static_cast<char32_t>(0x80 + i);
        char* in = &byte;
        char* out = reinterpret_cast<char*>(&code);
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof code;
        // The result is not checked: where iconv converts nothing, `code` still holds the number
        // set above.
        iconv(converter, &in, &inLeft, &out, &outLeft);
        upperHalf_[i] = code;
        // `emplace` keeps the first entry, so of two bytes for one character `encode` answers the
        // lower.
        bytes_.emplace(code, byte);
    }
}

std::string CodePage::decode(std::string_view bytes) const {
    if (std::ranges::all_of(bytes, isAscii))
        return std::string(bytes);
    std::string text;
    // Counts two bytes for each upper byte. A character from U+0800 on takes three, and the text
    // may then have to grow.
    text.reserve(bytes.size() + static_cast<std::size_t>(std::ranges::count_if(bytes, std::not_fn(isAscii))));
    while (!bytes.empty()) {
        const auto ascii = static_cast<std::size_t>(std::ranges::find_if_not(bytes, isAscii) - bytes.begin());
        text.append(bytes.substr(0, ascii));
        bytes.remove_prefix(ascii);
        if (!bytes.empty()) {
            // Byte 0xA5 is looked up at index 0x25, which is 37.
            utf8::append(text, upperHalf_[static_cast<unsigned char>(bytes.front()) - 0x80U]);
            bytes.remove_prefix(1);
        }
    }
    return text;
}

std::optional<std::string> CodePage::encode(std::string_view text) const {
    if (std::ranges::all_of(text, isAscii))
        return std::string(text);
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        const auto [code, size] = utf8::first(text);
        if (code && *code < 0x80)
            bytes += text.front();
        else if (const auto found = bytes_.find(code.value_or(0)); found != bytes_.end())
            bytes += found->second;
        else
            return std::nullopt;
        text.remove_prefix(size);
    }
    return bytes;
}

}  // namespace vostrel
