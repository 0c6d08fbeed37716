#pragma once

#include <optional>
#include <tuple>

#include "platform/runtime/value.hpp"

// The columns of the revenue-and-expense book. An entry stores a code in `KSIEGA`; the number under which the
// user sees it depends on the book's layout.
namespace vostrel {

/// The codes, which are the column numbers of the first layout. 0 is an entry outside the book.
namespace KodKolumny {

constexpr int sprzedaz = 7;
constexpr int pozostalePrzychody = 8;
constexpr int razemPrzychod = 9;
constexpr int zakupTowarow = 10;
constexpr int kosztyUboczne = 11;
constexpr int reprezentacja = 12;
constexpr int wynagrodzenia = 13;
constexpr int pozostaleWydatki = 14;
constexpr int wolna = 16;

constexpr bool czyPrzychodu(int nKod) {
    return nKod == sprzedaz || nKod == pozostalePrzychody;
}

}  // namespace KodKolumny

namespace FunkcjeKsiegowe {

/// What the firm is asked for its layout with; left out, it answers the current one.
struct WyborUkladu {
    Value xPierwszy;
    Value xDrugi;

    static constexpr std::tuple asArguments{&WyborUkladu::xPierwszy, &WyborUkladu::xDrugi};
};

/// The shown number of a code, and the code of a shown number; 0 when the layout has none.
int kolumnaKsiazki(const std::optional<Decimal>& nKolumna, const WyborUkladu& wybor = {});
int kolumnaKsiazkiDoBd(const std::optional<Decimal>& nNumer, const WyborUkladu& wybor = {});

/// The position, from 1, of a code in the list that the user picks from; the first for one that is not there.
int kolumnaKsiazkiBd2Pole(const std::optional<Decimal>& nKolumna, const WyborUkladu& wybor = {});
/// The code at a position of that list; 0 outside it.
int kolumnaKsiazkiPole2Bd(const std::optional<Decimal>& nPozycja, const WyborUkladu& wybor = {});

/// Whether a code counts as a column of sales, and of purchases, in the firm's current layout.
bool czyKolumnaSprzedazy(int nKolumna);
bool czyKolumnaZakupow(int nKolumna);

}  // namespace FunkcjeKsiegowe
}  // namespace vostrel
