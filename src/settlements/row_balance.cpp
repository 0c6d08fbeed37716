/*
 * Sets what is paid on a row against its settlement value. Every answer starts from `zaplacono`,
 * which takes the row's own `WARTOSC_Z` for the present and the document's dated payments for a
 * day. The value comes from `wartoscRozrachunku`, and nothing is written back.
 */
#include "settlements/row_balance.hpp"

#include "library/defaults.hpp"
#include "library/rounding.hpp"
#include "settlements/payment_sums.hpp"
#include "settlements/row_value.hpp"

namespace vostrel::FunkcjeRozliczenia {
namespace {

Decimal zaplaconoObecnie(const RowView& wiersz, bool lWWalucie) {
    const Decimal nZaplacono = wiersz.number("WARTOSC_Z");
    // A warehouse document paid up to its gross is settled, though its settlement value may be lower.
    if (czyMagazynowy(wiersz) && nZaplacono == wiersz.number("WARTOSC_F"))
        return wartoscRozrachunku(wiersz, lWWalucie);
    return wZadanejWalucie(wiersz, nZaplacono, lWWalucie);
}

// Above zero when overpaid. A correction worth -100 with -40 paid gives 40 - 100 = -60, so it is
// underpaid.
Decimal zaplaconoPonadWartosc(const RowView& wiersz, const NaDzien& dzien) {
    const Decimal nZaplacono = zaplacono(wiersz, false, dzien);
    return abs(nZaplacono) - abs(wartoscRozrachunku(wiersz));
}

}  // namespace

Decimal zaplacono(const RowView& wiersz, std::optional<bool> lWWalucie, const NaDzien& dzien) {
    if (dzien.obecnie())
        return doGroszy(zaplaconoObecnie(wiersz, lWWalucie.value_or(false)));
    // The currency flag plays no part here. The day can be dereferenced because `obecnie()` is
    // true whenever it is left out.
    return zaplaconoDoDnia(KluczRozrachunku::zWpisu(wiersz, lubRokKsiegowy(dzien.nRok)), *dzien.dDoDnia);
}

Decimal zaplaconoWWalucie(const RowView& wiersz) {
    return zaplacono(wiersz, true);
}

Decimal doZaplaty(const RowView& wiersz) {
    return wartoscRozrachunku(wiersz) - zaplacono(wiersz);
}

Decimal doZaplatyWWalucie(const RowView& wiersz) {
    return wartoscRozrachunkuWWalucie(wiersz) - zaplaconoWWalucie(wiersz);
}

bool rozliczony(const RowView& wiersz, const NaDzien& dzien) {
    // Signs count here: -100 against a paid 100 is not settled, yet it is neither underpaid nor
    // overpaid.
    return zaplacono(wiersz, false, dzien) == wartoscRozrachunku(wiersz);
}

bool nieRozliczony(const RowView& wiersz, const NaDzien& dzien) {
    return !rozliczony(wiersz, dzien);
}

bool niedoplata(const RowView& wiersz, const NaDzien& dzien) {
    return zaplaconoPonadWartosc(wiersz, dzien) < 0;
}

bool nadplata(const RowView& wiersz, const NaDzien& dzien) {
    return zaplaconoPonadWartosc(wiersz, dzien) > 0;
}

}  // namespace vostrel::FunkcjeRozliczenia
