#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vostrel {

/// The content of an INI file: UTF-8, or CP1250 when it is not. Section and key names ignore letter case.
class IniText {
public:
    IniText() = default;
    explicit IniText(std::string_view bytes);

    /// The key's first value, without blanks around it; empty when there is none.
    std::string get(std::string_view section, std::string_view key) const;
    /// Drops every line that gives the key a value.
    void remove(std::string_view section, std::string_view key);

    /// The remaining lines, byte for byte as they were read.
    std::string bytes() const;

private:
    struct Line {
        std::string bytes;
        std::string section;  ///< in upper case
        std::string key;      ///< in upper case; empty for a line that gives no value
        std::string value;
    };

    static auto linesOf(std::string_view section, std::string_view key);

    std::vector<Line> lines_;
};

}  // namespace vostrel
