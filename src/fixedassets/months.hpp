#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/value.hpp"

namespace vostrel {

/// A month of a year. The asset register writes it as a month code: "202403".
struct Miesiac {
    int nRok = 0;
    int nMiesiac = 0;

    static Miesiac zDaty(Date dData) { return {dData.year(), dData.month()}; }
    /// Reads any text; what is no number in it counts as 0.
    static Miesiac zKodu(std::string_view cKod);

    /// The month so many later or earlier. A month's number outside 1 to 12 carries into the year.
    Miesiac operator+(int nMiesiecy) const;

    bool istnieje() const { return nMiesiac >= 1 && nMiesiac <= 12; }

    std::string kod() const;
    /// The month's name, its number being held between 1 and 12.
    std::string nazwa() const;

    auto operator<=>(const Miesiac&) const = default;
};

namespace FunkcjeAmortyzacji {

/// "Marzec 2024" of the month code "202403".
std::string SlownyMiesiacAmortyzacji(std::string_view cKod);

/// The month code of a date, a month code, or a month's number in a year that defaults to the current one.
/// "" for a month of 0 or less.
std::string NumerycznyMiesiacAmortyzacji(const Value& xMiesiac, std::optional<int> nRok);
/// The same of the month after it.
std::string NastepnyNumerycznyMiesiacAmortyzacji(const Value& xMiesiac, std::optional<int> nRok);

}  // namespace FunkcjeAmortyzacji
}  // namespace vostrel
