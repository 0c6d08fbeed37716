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
    /// From which month of the year the new rate holds, and which it is.
    struct Od {
        int nMiesiaca;
        Decimal nStawki;
    };

    int nRok;
    Decimal nPrzed;
    Od wSkali;    ///< in the bands answered for a month, and in the month's share of the reducing amount
    Od wPodatku;  ///< in the tax itself

    /// The first rate of a month of the year of the cut, as the bands or the tax take it.
    Decimal stawkaW(const Od& od, int nMiesiac) const { return nMiesiac >= od.nMiesiaca ? od.nStawki : nPrzed; }
    /// The new rate of the bands in place of the old one; any other stays.
    Decimal obniz(const Decimal& nStawka) const { return nStawka == nPrzed ? wSkali.nStawki : nStawka; }
    /// The same, but only in the year of the cut from the month that `od` names.
    Decimal obniz(const Od& od, const Decimal& nStawka, int nWRoku, int nMiesiac) const {
        return nWRoku == nRok && nMiesiac >= od.nMiesiaca && nStawka == nPrzed ? od.nStawki : nStawka;
    }
};

// The tax takes each cut a month early, as that month's advance falls due under the new law. For 2019 it takes
// the rate of the whole year: nine months at 18% and three at 17%.
// clang-format off
//                           year  before  the bands {from, rate}  the tax {from, rate}
constexpr Obnizka obnizka2019{2019, 18,     {10, 17},              {9, 17.75_dec}};
constexpr Obnizka obnizka2022{2022, 17,     { 7, 12},              {6, 12}};
// clang-format on

}  // namespace vostrel::PodatekDochodowy
