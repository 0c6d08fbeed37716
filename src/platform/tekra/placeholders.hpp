#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/names.hpp"
#include "platform/runtime/object.hpp"

namespace vostrel {

/// Replaces the placeholders of a text, which are names in braces: "Faktura {NUMER}".
class ZamienZmienne final : public Object {
public:
    std::string_view className() const override { return "ZamienZmienne"; }

    /// Gives a name its text.
    void dodaj(const std::string& name, const std::string& text) { texts_[name] = text; }

    /// The text with every known placeholder replaced. What is put in is not searched again.
    std::string ZmienTekst(std::string_view text) const;

private:
    NameMap<std::string> texts_;
};

}  // namespace vostrel
