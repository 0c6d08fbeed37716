#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/text.hpp"

// A document's symbol is three characters filled with blanks: "PZ ", "FA ", "WZ+". A leading "K" marks a correction.
namespace vostrel {

/// Symbols joined with "|".
class GrupaSymboli {
public:
    constexpr explicit GrupaSymboli(std::string_view cSymbole) : cSymbole_(cSymbole) {}

    /// Whether the symbol occurs in the group's text. It is neither trimmed nor filled first.
    bool zawiera(std::string_view cSymbol) const { return occursIn(cSymbol, cSymbole_); }

    /// As SQL's IN takes it: "('FA ', 'KFA')".
    std::string listaSql() const { return "('" + replaceAll(cSymbole_, "|", "', '") + "')"; }

private:
    std::string_view cSymbole_;
};

/// The groups that several rules share. Like groups differ in a member, so any other stands beside its rule.
namespace Symbole {

constexpr GrupaSymboli rejestruSprzedazy("WZ |WZ+|KWZ|FA |FA+|KFA|ZO |PA |KPA|RA |KRA");
/// A farmer's VAT invoice and its correction.
constexpr GrupaSymboli fakturRolnika("RR |KRR");
/// The corrections whose lines keep their values before the correction.
constexpr GrupaSymboli korekt("KPZ|KWZ|KFA|KRR|KFW|KFZ");

}  // namespace Symbole
}  // namespace vostrel
