/*
 * Computes income tax and answers its rates from the bands in the year's row of `ROK`, queried
 * afresh in each call. `obliczPodatek` goes through `skalaPodatku` and gives 0 for a year without
 * a row, while `stawkaPodatku` and `stawkiPodatku` go through `skalaMiesiaca`, which can borrow
 * the previous year's bands. Both paths correct the first rate, but by different months, so the
 * rate answered for a month can differ from the one taxed.
 */
#include "rates/income_tax.hpp"

#include <algorithm>

#include "library/defaults.hpp"
#include "library/rounding.hpp"
#include "rates/income_tax_reliefs.hpp"
#include "rates/income_tax_years.hpp"

namespace vostrel::PodatekDochodowy {
namespace {

// A fraction, unlike the percentages of the scale, so `obliczPodatekLiniowy` does not divide by
// 100: 10 000 gives 1900.
constexpr Decimal nStawkaLiniowa = 0.19_dec;
constexpr int nNajwiecejPrzedzialow = 4;
constexpr int nRokBezUlgiWCzwartymPrzedziale = 2017;

struct Przedzial {
    std::optional<Decimal> nGranica;  ///< where the next band begins; none in the last
    Stawka stawka;

    // A limit belongs to the next band: with a limit of 120 000, an income of exactly 120 000 is
    // already past this one.
    bool siegaPonad(const Decimal& nDochod) const { return !nGranica || nDochod < *nGranica; }
};

using Skala = std::vector<Przedzial>;

// The field holds the difference from three bands: 0 means 3, -1 means 2 and 1 means 4.
int zapisanaIloscPrzedzialow(const RowView& rok) {
    return rok.integer("ILOSC_PR") + 3;
}

Skala czytajSkale(const RowView& rok, int nPrzedzialow) {
    Skala aSkala;
    for (int nNumer = 1; nNumer <= nPrzedzialow; ++nNumer) {
        const std::string cNumer = std::to_string(nNumer);
        aSkala.push_back({.stawka = {rok.number("STAWKA" + cNumer), rok.empty("PROG_RUP" + cNumer)}});
        // The last band stays open even if the row stores a limit for it, since the search in
        // `indeksPrzedzialu` has no other end.
        if (nNumer < nPrzedzialow)
            aSkala.back().nGranica = rok.number("PROG_POD" + cNumer);
    }
    return aSkala;
}

std::size_t indeksPrzedzialu(const Skala& aSkala, const Decimal& nDochod) {
    std::size_t i = 0;
    while (!aSkala[i].siegaPonad(nDochod))
        ++i;
    return i;
}

// The row may hold 18, 17 or 17.75 for 2019, and the month then decides the rate. Any other stored
// rate is kept as it is.
bool czyUstawowa2019(const Decimal& nStawka, int nRok) {
    return nRok == obnizka2019.nRok && (nStawka == obnizka2019.nPrzed || nStawka == obnizka2019.wSkali.nStawki ||
                                        nStawka == obnizka2019.wPodatku.nStawki);
}

// For 2019 a stored 17 becomes 18 in March and 17.75 from September. For 2022 a stored 17 becomes
// 12 from June, and a stored 12 stays 12 in every month, where `pierwszaStawkaMiesiaca` answers 17
// through June.
Decimal pierwszaStawkaPodatku(const Decimal& nZapisana, int nRok, int nMiesiac) {
    if (czyUstawowa2019(nZapisana, nRok))
        return obnizka2019.stawkaW(obnizka2019.wPodatku, nMiesiac);
    return obnizka2022.obniz(obnizka2022.wPodatku, nZapisana, nRok, nMiesiac);
}

Decimal pierwszaStawkaMiesiaca(const Decimal& nZapisana, int nRok, int nMiesiac) {
    if (czyUstawowa2019(nZapisana, nRok))
        return obnizka2019.stawkaW(obnizka2019.wSkali, nMiesiac);
    if (nRok == obnizka2022.nRok && (nZapisana == obnizka2022.nPrzed || nZapisana == obnizka2022.wSkali.nStawki))
        return obnizka2022.stawkaW(obnizka2022.wSkali, nMiesiac);
    return nZapisana;
}

/// The bands with the rates of a month; one band at 0% when there is no scale to go by.
Skala skalaMiesiaca(int nRok, int nMiesiac) {
    if (const Query rok = wierszRoku(nRok)) {
        Skala aSkala = czytajSkale(*rok, std::clamp(zapisanaIloscPrzedzialow(*rok), 1, nNajwiecejPrzedzialow));
        Decimal& nPierwsza = aSkala.front().stawka.nProcent;
        nPierwsza = pierwszaStawkaMiesiaca(nPierwsza, nRok, nMiesiac);
        return aSkala;
    }
    // December ends the recursion, so a missing year borrows from the year before it and no
    // further.
    if (nMiesiac == grudzien)
        return {Przedzial{}};

    Skala aSkala = skalaMiesiaca(nRok - 1, grudzien);
    for (auto& [nGranica, stawka] : aSkala) {
        if (nRok == obnizka2019.nRok + 1)
            stawka.nProcent = obnizka2019.obniz(stawka.nProcent);
        else if (nRok == obnizka2022.nRok)
            stawka.nProcent = obnizka2022.obniz(stawka.nProcent);
    }
    return aSkala;
}

/// The bands as the tax is computed by them. A number of bands that is out of range counts as all four.
Skala skalaPodatku(const RowView& rok, int nRok, int nMiesiac) {
    const int nZapisana = zapisanaIloscPrzedzialow(rok);
    Skala aSkala = czytajSkale(rok, nZapisana < 1 ? nNajwiecejPrzedzialow : std::min(nZapisana, nNajwiecejPrzedzialow));
    Decimal& nPierwsza = aSkala.front().stawka.nProcent;
    nPierwsza = pierwszaStawkaPodatku(nPierwsza, nRok, nMiesiac);
    // From that year the fourth band loses the deduction whatever `PROG_RUP4` says; a shorter
    // scale keeps its stored flags.
    if (aSkala.size() == nNajwiecejPrzedzialow && nRok >= nRokBezUlgiWCzwartymPrzedziale)
        aSkala.back().stawka.lOdliczaj = false;
    return aSkala;
}

}  // namespace

Decimal obliczPodatek(const Decimal& nDochod, std::optional<int> nRok, std::optional<int> nMiesiac) {
    const int nRokPodatku = lubRokKsiegowy(nRok);
    const Query rok = wierszRoku(nRokPodatku);
    if (!rok)
        return doGroszy(0);

    const Skala aSkala = skalaPodatku(*rok, nRokPodatku, nMiesiac.value_or(MiesiacKsiegowy()));
    const std::size_t nOstatni = indeksPrzedzialu(aSkala, nDochod);
    Decimal nPodatek;
    if (CzyOdliczacKwoteWolna() && aSkala[nOstatni].stawka.lOdliczaj)
        nPodatek = -kwotaZmniejszajaca(nRokPodatku, rok->number("KW_ZM_POD"), rok->number("ULGA_POD"),
                                       aSkala.front().stawka.nProcent);

    // The statute states the tax of the lower bands as an amount, so each is rounded before the next is added.
    Decimal nOd;
    // With 12% up to 120 000, 32% above it and 3600 deducted, an income of 150 000 takes the sum
    // from -3600 to 10 800 and then to 20 400.
    for (std::size_t i = 0; i <= nOstatni; ++i) {
        const Decimal nDo = std::min(nDochod, aSkala[i].nGranica.value_or(nDochod));
        nPodatek = doGroszy(nPodatek + (nDo - nOd) * aSkala[i].stawka.nProcent / 100);
        nOd = nDo;
    }
    // Raised to 0 only at the end, as the sum may start below it: 12% of 20 000 less 3600 is
    // -1200, hence 0.
    return std::max(nPodatek, doGroszy(0));
}

Decimal obliczPodatekLiniowy(const Decimal& nDochod) {
    return doGroszy(nDochod * nStawkaLiniowa);
}

Stawka stawkaPodatku(const Decimal& nDochod, std::optional<int> nRok, std::optional<int> nMiesiac) {
    const Skala aSkala = skalaMiesiaca(lubRokKsiegowy(nRok), nMiesiac.value_or(MiesiacKsiegowy()));
    return aSkala[indeksPrzedzialu(aSkala, nDochod)].stawka;
}

std::vector<StawkaWZakresie> stawkiPodatku(const Decimal& nOd, const Decimal& nDo, std::optional<int> nRok,
                                           std::optional<int> nMiesiac) {
    std::vector<StawkaWZakresie> aZakresy;
    Decimal nPoczatek = nOd;
    for (const Przedzial& przedzial : skalaMiesiaca(lubRokKsiegowy(nRok), nMiesiac.value_or(MiesiacKsiegowy()))) {
        if (!przedzial.siegaPonad(nPoczatek))
            continue;
        const Decimal nKoniec = std::min(nDo, przedzial.nGranica.value_or(nDo));
        aZakresy.push_back({nPoczatek, nKoniec, przedzial.stawka.nProcent, przedzial.stawka.lOdliczaj});
        // A range that ends exactly on a limit stops here: 100 000 to 120 000 gives one part,
        // though `stawkaPodatku` puts 120 000 itself in the next band.
        if (nKoniec >= nDo)
            break;
        nPoczatek = nKoniec;
    }
    return aZakresy;
}

}  // namespace vostrel::PodatekDochodowy
