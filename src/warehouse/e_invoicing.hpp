#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/value.hpp"
#include "warehouse/goods_search.hpp"

/// The firm and the national e-invoicing system, KSeF.
namespace vostrel::FunkcjeKSeF {

// The kinds in `KSEF_TYP`, of documents that have no reference in the system.
constexpr std::string_view typOffline = "OFF";
constexpr std::string_view typPozaSystemem = "BFK";
constexpr std::string_view typInnyDowod = "DI";

/// Whether the firm uses the system, and whether it must on a date, by default today.
bool wlaczony();
bool obowiazuje(std::optional<Date> dData);

/// The printed description of a kind; empty for anything but its exact code.
std::string_view opisWedlugTypu(const Value& xTyp);
/// The kind of a document that stays outside the system.
std::string_view ustalKSefTyp(bool lInnyNizFaktura);

/// The goods of a received invoice's line. Filling the texts to their fields would change nothing:
/// a query ignores trailing blanks.
inline constexpr auto& znajdzTowar = Towar::znajdz;
/// Whether a goods receipt can be made: the firm keeps a warehouse, and the value is not empty.
bool moznaWystawicPZ(const Value& xPodstawa);

}  // namespace vostrel::FunkcjeKSeF
