#pragma once

#include <optional>

#include "platform/runtime/decimal.hpp"

/// What lowers the income tax. A year or month that is left out is the accounting one.
namespace vostrel::PodatekDochodowy {

/// The year's tax-reducing amount, from its base and the first rate of the scale.
Decimal obliczKwoteZmniejszajacaPodatek(std::optional<int> nRok, const Decimal& nPodstawa, const Decimal& nStawka);

/// The stored tax-reducing amount; the computed one when that is empty, and in a year whose first rate was cut.
Decimal kwotaZmniejszajaca(int nRok, const Decimal& nZapisana, const Decimal& nPodstawa, const Decimal& nStawka);

/// A month's share of the tax-reducing amount, by the year's row or else its default row. Until December a year
/// that has neither takes the previous one's; otherwise it is 0.
Decimal ulgaPodatkowa(std::optional<int> nRok, std::optional<int> nMiesiac);

/// The middle-class relief on a year's amount, and on a month's. The host knows in which years it applies.
Decimal ulgaDlaKlasySredniej(const Decimal& nKwota);
Decimal ulgaDlaKlasySredniejZaliczkaMiesieczna(const Decimal& nKwota);

}  // namespace vostrel::PodatekDochodowy
