#pragma once

#include <optional>
#include <string>

#include "rates/vat_periods.hpp"

/// From a rate key to its percentage and texts, and back.
namespace vostrel::StawkiVAT {

/// The exact percentage; 0 for a key that is not in force. A formula that must divide last starts from this.
Decimal wartosc(int nKlucz, const WyborStawek& wybor = {});
/// The factor from net to gross, to four decimals: 1.23.
Decimal wartoscBrutto(int nKlucz, const WyborStawek& wybor = {});
/// The factor from net to VAT, to four decimals: 0.23.
Decimal wartoscVAT(int nKlucz, const WyborStawek& wybor = {});

/// The text for screens, and that for print; "Brak" for a key that is not in force.
std::string opis(int nKlucz, const WyborStawek& wybor = {});
std::string opisKrotki(int nKlucz, const WyborStawek& wybor = {});

/// The key of the first rate in force with a percentage. The percentage -1 stands for the exempt rate.
std::optional<int> StawkaWBazieDanych(const Decimal& nProcent, const WyborStawek& wybor = {});

/// The key that has on the second date the percentage that this key has on the first. When none has, the user
/// is told and the answer is "not subject".
int wDacie(int nKlucz, std::optional<Date> dUzycia, std::optional<Date> dDocelowa);

}  // namespace vostrel::StawkiVAT
