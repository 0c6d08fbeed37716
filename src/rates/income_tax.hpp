#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "platform/runtime/decimal.hpp"

/// Personal income tax by the year's scale in table `ROK`. A year or month that is left out is the accounting one.
namespace vostrel::PodatekDochodowy {

struct Stawka {
    Decimal nProcent;
    bool lOdliczaj = true;  ///< whether the tax-reducing amount is deducted

    static constexpr std::tuple asArray{&Stawka::nProcent, &Stawka::lOdliczaj};
};

/// The part of a range of incomes that lies in one band.
struct StawkaWZakresie {
    Decimal nOd;
    Decimal nDo;
    Decimal nProcent;
    bool lOdliczaj = true;

    static constexpr std::tuple asArray{&StawkaWZakresie::nOd, &StawkaWZakresie::nDo, &StawkaWZakresie::nProcent,
                                        &StawkaWZakresie::lOdliczaj};
};

/// The tax on a year's income, never below 0; 0 for a year without a scale.
Decimal obliczPodatek(const Decimal& nDochod, std::optional<int> nRok, std::optional<int> nMiesiac);

/// The flat 19%, which is negative for a loss.
Decimal obliczPodatekLiniowy(const Decimal& nDochod);

/// The rate of the band in which an income falls. Until December a year without a scale takes the previous one's.
Stawka stawkaPodatku(const Decimal& nDochod, std::optional<int> nRok, std::optional<int> nMiesiac);

/// The same for every band that a range of incomes meets, lowest first.
std::vector<StawkaWZakresie> stawkiPodatku(const Decimal& nOd, const Decimal& nDo, std::optional<int> nRok,
                                           std::optional<int> nMiesiac);

}  // namespace vostrel::PodatekDochodowy
