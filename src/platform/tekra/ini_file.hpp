#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/ini_text.hpp"
#include "platform/runtime/object.hpp"

namespace vostrel {

/// A settings file. Section and key names ignore letter case.
class IniFile final : public Object {
public:
    std::string_view className() const override { return "IniFile"; }

    /// A file that is not there reads as an empty one.
    void load(std::string_view path);

    /// Empty when the key is absent.
    std::string get(std::string_view section, std::string_view key) const { return text_.get(section, key); }
    /// The host's `delete`.
    void remove(std::string_view section, std::string_view key) { text_.remove(section, key); }

    /// Replaces the loaded file. Its other keys, its comments and its encoding stay as they were.
    void save() const;

private:
    std::string path_;
    IniText text_;
};

}  // namespace vostrel
