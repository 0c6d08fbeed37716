#pragma once

#include "platform/morwal/queries.hpp"

// What the scale and the reliefs both know of a tax year.
namespace vostrel::PodatekDochodowy {

constexpr int grudzien = 12;

/// The year's row of table `ROK`.
inline Query wierszRoku(int nRok) {
    return XQL("FROM ROK WHERE ROK_KS={1}", nRok);
}

/// A cut of the scale's first rate that came into force during a year.
struct Obnizka {
    int nRok;
    int nOdMiesiaca;
    Decimal nPrzed;
    Decimal nPo;

    Decimal stawkaW(int nMiesiac) const { return nMiesiac >= nOdMiesiaca ? nPo : nPrzed; }
    /// The new rate in place of the old one; any other stays.
    Decimal obniz(const Decimal& nStawka) const { return nStawka == nPrzed ? nPo : nStawka; }
    /// The same, but only in the rest of the year of the cut.
    Decimal obniz(const Decimal& nStawka, int nWRoku, int nMiesiac) const {
        return nWRoku == nRok && nMiesiac >= nOdMiesiaca ? obniz(nStawka) : nStawka;
    }
};

constexpr Obnizka obnizka2019{.nRok = 2019, .nOdMiesiaca = 10, .nPrzed = 18, .nPo = 17};
constexpr Obnizka obnizka2022{.nRok = 2022, .nOdMiesiaca = 7, .nPrzed = 17, .nPo = 12};

}  // namespace vostrel::PodatekDochodowy
