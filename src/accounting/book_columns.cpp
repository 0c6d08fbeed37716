/*
 * Translates between the codes stored in entries, the column numbers shown and the positions in
 * the pick list. Each call asks the firm for its layout number and works on the tables of that
 * layout, so the same code can give different answers in different firms. A layout number outside
 * the four gives empty tables, in which no code is found.
 */
#include "accounting/book_columns.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "platform/application/firm.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

struct Kolumna {
    int nKod;
    int nNumer;
};

// clang-format off
constexpr auto aKolumny1 = std::to_array<Kolumna>(
    {{7, 7}, {8,  8}, {9,  9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15}, {16, 16}});
// Code 12 has no column here, so from 13 on the shown number is one less than the code.
constexpr auto aKolumny2 = std::to_array<Kolumna>(
    {{7, 7}, {8,  8}, {9,  9}, {10, 10}, {11, 11},           {13, 12}, {14, 13}, {15, 14}, {16, 15}});
constexpr auto aKolumny3 = std::to_array<Kolumna>(
    {{7, 7}, {8,  8}, {9,  9}, {10, 10}, {11, 11},           {13, 12}, {14, 13}, {15, 14}, {16, 15}, {17, 16}});
constexpr auto aKolumny4 = std::to_array<Kolumna>(
    {{7, 9}, {8, 10}, {9, 11}, {10, 12}, {11, 13},           {13, 14}, {14, 15}, {15, 16}, {16, 17}, {17, 18}});

// Codes 9 and 15 are the totals, in which nothing is booked.
constexpr std::array aDoWyboru1{0, 7, 8, 10, 11, 12, 13, 14, 16};
constexpr std::array aDoWyboru2{0, 7, 8, 10, 11,     13, 14, 16};
constexpr std::array aDoWyboru3{0, 7, 8, 10, 11,     13, 14, 16, 17};
// clang-format on

struct Uklad {
    std::span<const Kolumna> aKolumny;
    std::span<const int> aDoWyboru;
    int nOstatniaZakupow = 0;  ///< the code of the last column that counts as a purchase
};

constexpr auto aUklady = std::to_array<Uklad>({
    {aKolumny1, aDoWyboru1, 15},
    {aKolumny2, aDoWyboru2, 16},
    {aKolumny3, aDoWyboru3, 16},
    {aKolumny4, aDoWyboru3, 16},  // by code, as layout 3: its shown 10 to 15 would take in the revenue code 8
});

/// The element at a position counted from 1; the empty value when there is none.
template <class T>
T naPozycji(std::span<const T> aElementy, const std::optional<Decimal>& nPozycja) {
    // The empty optional must be ruled out before it is dereferenced, and a fraction or an outside
    // position before the conversion to an index.
    if (!nPozycja || !nPozycja->isWhole() || *nPozycja < 1 || *nPozycja > aElementy.size())
        return {};
    return aElementy[static_cast<std::size_t>(nPozycja->toInt() - 1)];
}

Uklad ukladFirmy(const WyborUkladu& wybor = {}) {
    return naPozycji<Uklad>(aUklady, oFirma().PobierzRodzajPKPiR(wybor.xPierwszy, wybor.xDrugi));
}

// The member pointer says which half of the pair is searched, so one table serves both directions.
// In layout 4 code 8 gives number 10, and number 10 gives code 8. An empty optional equals no
// column and ends in the zero pair.
Kolumna kolumnaWedlug(int Kolumna::*cecha, const std::optional<Decimal>& nSzukana, const WyborUkladu& wybor) {
    for (const Kolumna& kolumna : ukladFirmy(wybor).aKolumny)
        if (nSzukana == kolumna.*cecha)
            return kolumna;
    return {};
}

}  // namespace

int kolumnaKsiazki(const std::optional<Decimal>& nKolumna, const WyborUkladu& wybor) {
    return kolumnaWedlug(&Kolumna::nKod, nKolumna, wybor).nNumer;
}

int kolumnaKsiazkiDoBd(const std::optional<Decimal>& nNumer, const WyborUkladu& wybor) {
    return kolumnaWedlug(&Kolumna::nNumer, nNumer, wybor).nKod;
}

int kolumnaKsiazkiBd2Pole(const std::optional<Decimal>& nKolumna, const WyborUkladu& wybor) {
    const std::span<const int> aKody = ukladFirmy(wybor).aDoWyboru;
    const auto znaleziony = std::ranges::find_if(aKody, [&](int nKod) { return nKolumna == nKod; });
    // In layout 1 code 10 is at index 3, so its position is 4. A code not listed, such as 9, gets
    // position 1, which reads back as code 0.
    return znaleziony == aKody.end() ? 1 : static_cast<int>(znaleziony - aKody.begin()) + 1;
}

int kolumnaKsiazkiPole2Bd(const std::optional<Decimal>& nPozycja, const WyborUkladu& wybor) {
    return naPozycji(ukladFirmy(wybor).aDoWyboru, nPozycja);
}

bool czyKolumnaSprzedazy(int nKolumna) {
    // All four layouts have codes 7 and 8, so the first test fails for them only when the firm's
    // layout is unknown.
    return kolumnaKsiazki(nKolumna) != 0 && KodKolumny::czyPrzychodu(nKolumna);
}

bool czyKolumnaZakupow(int nKolumna) {
    // The range alone would let code 12 through in layouts 2 to 4, which lack it. Code 16 is a
    // purchase there but not in layout 1, where the range ends at 15.
    return kolumnaKsiazki(nKolumna) != 0 && nKolumna >= KodKolumny::zakupTowarow &&
           nKolumna <= ukladFirmy().nOstatniaZakupow;
}

}  // namespace vostrel::FunkcjeKsiegowe
