#include "settlements/row_balance.hpp"

#include "library/defaults.hpp"
#include "library/rounding.hpp"
#include "settlements/payment_sums.hpp"
#include "settlements/row_value.hpp"

namespace vostrel::FunkcjeRozliczenia {
namespace {

Decimal zaplaconoObecnie(const Row& wiersz, bool lWWalucie) {
    const Decimal nZaplacono = wiersz.number("WARTOSC_Z");
    // A warehouse document paid up to its gross is settled, though its settlement value may be lower.
    if (czyMagazynowy(wiersz) && nZaplacono == wiersz.number("WARTOSC_F"))
        return wartoscRozrachunku(lWWalucie);
    return wZadanejWalucie(wiersz, nZaplacono, lWWalucie);
}

Decimal zaplaconoPonadWartosc(const NaDzien& dzien) {
    const Decimal nZaplacono = zaplacono(false, dzien);
    return abs(nZaplacono) - abs(wartoscRozrachunku());
}

}  // namespace

Decimal zaplacono(std::optional<bool> lWWalucie, const NaDzien& dzien) {
    const Row wiersz = currentRow();
    if (dzien.obecnie())
        return doGroszy(zaplaconoObecnie(wiersz, lWWalucie.value_or(false)));
    return zaplaconoDoDnia(KluczRozrachunku::zWpisu(wiersz, lubRokKsiegowy(dzien.nRok)), *dzien.dDoDnia);
}

Decimal zaplaconoWWalucie() {
    return zaplacono(true);
}

Decimal doZaplaty() {
    return wartoscRozrachunku() - zaplacono();
}

Decimal doZaplatyWWalucie() {
    return wartoscRozrachunkuWWalucie() - zaplaconoWWalucie();
}

bool rozliczony(const NaDzien& dzien) {
    return zaplacono(false, dzien) == wartoscRozrachunku();
}

bool nieRozliczony(const NaDzien& dzien) {
    return !rozliczony(dzien);
}

bool niedoplata(const NaDzien& dzien) {
    return zaplaconoPonadWartosc(dzien) < 0;
}

bool nadplata(const NaDzien& dzien) {
    return zaplaconoPonadWartosc(dzien) > 0;
}

}  // namespace vostrel::FunkcjeRozliczenia
