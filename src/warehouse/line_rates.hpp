#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "library/transaction_type.hpp"

// The VAT rate of a line, by its key.
namespace vostrel::FunkcjeMagazynu {

/// What chooses the rates. Left out, it is a domestic transaction of today.
struct Transakcja {
    std::optional<Date> dData;
    std::optional<TypTransakcji> typ;
    std::optional<std::string> cKraj;

    static constexpr std::tuple asArguments{&Transakcja::dData, &Transakcja::typ, &Transakcja::cKraj};
};

/// In per cent; 0 for a key that is not in force.
Decimal stawkaVATwartosc(int nKlucz, const Transakcja& transakcja);

/// The text for screens.
std::string stawkaVAT(int nKlucz, const Transakcja& transakcja);
/// The text for printouts, in their language and by their settings.
std::string stawkaVATdruk(int nKlucz, const Transakcja& transakcja);

}  // namespace vostrel::FunkcjeMagazynu
