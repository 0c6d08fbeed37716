/*
 * Tells how much of an item is unreserved and how much was in stock at a past point. A past stock
 * is worked out backwards: `stan` starts from the present quantity, walks the item's lines from
 * the point's day on, and takes back the change of each line that `Chwila::poprzedza` puts after
 * the point.
 */
#include "warehouse/stock.hpp"

#include <algorithm>

#include "library/document_symbols.hpp"
#include "library/rounding.hpp"
#include "warehouse/item_lines.hpp"

namespace vostrel {

bool Chwila::poprzedza(const RowView& pozycja, std::optional<bool> lWlacznie) const {
    const Date dPozycji = pozycja.date("DATA_DOK");
    if (dPozycji != dData || !nWiersz)
        return dPozycji > dData;
    return lWlacznie.value_or(true) ? pozycja.recordNumber() > *nWiersz : pozycja.recordNumber() >= *nWiersz;
}

}  // namespace vostrel

namespace vostrel::FunkcjeMagazynu {
namespace {

constexpr Decimal bezLimitu = 100'000'000'000'000'000'000_dec;

Decimal zmianaStanu(const RowView& pozycja) {
    const std::string cSymbol = pozycja.text("SYMBOL");
    if (Symbole::bezWplywuNaStan.zawiera(cSymbol))
        return 0;
    return Symbole::przyjecia.zawiera(cSymbol) ? pozycja.number("ILOSC") : -pozycja.number("ILOSC");
}

}  // namespace

Decimal dostepnyStan(const KluczTowaru& towar) {
    const Query kartoteka = towar.kartoteka();
    if (!kartoteka)
        return 0;
    if (!kartoteka->logical("TOWAR"))
        return bezLimitu;
    // Reservations may exceed the stock: 5 less 8 reserved gives 0, not -3.
    return std::max<Decimal>(kartoteka->number("STAN") - kartoteka->number("REZERWA"), 0);
}

Decimal stan(const KluczTowaru& towar, const std::optional<Chwila>& chwila, std::optional<Decimal> nStan,
             std::optional<bool> lWlacznie) {
    if (!nStan) {
        const Query kartoteka = towar.kartoteka();
        if (!kartoteka)
            return 0;
        nStan = kartoteka->number("STAN");
    }
    // The filter lets the point's own day through, because lines of that day may follow the named
    // row.
    PozycjeTowaru pozycje(towar, {.cKolumny = "ID, SYMBOL, DATA_DOK, ILOSC",
                                  .cWarunek = chwila ? XQLPARSE("DATA_DOK>={1}", chwila->dData) : ""});
    // Undoing subtracts the signed change: 10 now, after a receipt of 4 and an issue of 3, was 10
    // - 4 + 3 = 9.
    while (const RowView* pozycja = pozycje.nastepna())
        if (!chwila || chwila->poprzedza(*pozycja, lWlacznie))
            *nStan -= zmianaStanu(*pozycja);
    return zaokraglijIlosc(*nStan);
}

}  // namespace vostrel::FunkcjeMagazynu
