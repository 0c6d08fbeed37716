#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vostrel {

/// A one-byte encoding that extends ASCII.
class CodePage {
public:
    /// By a name such as "CP852", "windows-1250" or "ISO-8859-2"; an unknown one raises an error.
    static const CodePage& named(std::string_view name);

    /// The UTF-8 text of the bytes.
    std::string decode(std::string_view bytes) const;
    /// The bytes of a UTF-8 text; none when it has a character that the code page lacks.
    std::optional<std::string> encode(std::string_view text) const;

private:
    explicit CodePage(const std::string& name);

    std::array<char32_t, 128> upperHalf_{};
    std::unordered_map<char32_t, char> bytes_;
};

}  // namespace vostrel
