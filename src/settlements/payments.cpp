#include "settlements/payments.hpp"

#include "library/defaults.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/tekra/diagnostics.hpp"
#include "settlements/paid_amounts.hpp"
#include "settlements/payment_sums.hpp"

namespace vostrel::FunkcjeRozliczenia {
namespace {

constexpr int najwiecejWycofywanych = 25;

/// False when the document has no payment of that amount on its own date.
bool usunZaplateZDniaDokumentu(const KluczRozrachunku& dokument, const Decimal& nKwota) {
    for (const RowView& zaplata : zaplatyDokumentu(dokument)) {
        if (zaplata.number("KWOTA") == nKwota && zaplata.date("DATA") == dokument.dData) {
            USUNREKORD(zaplata);
            return true;
        }
    }
    return false;
}

/// Deletes or lowers a payment, and answers what is still to be taken back.
Decimal wycofajZZaplaty(const RowView& zaplata, const Decimal& nReszta) {
    const Lock blokada = FORCERECLOCK(zaplata);
    const Decimal nKwota = zaplata.number("KWOTA");
    if (nKwota <= nReszta) {
        USUNREKORD(zaplata);
        return nReszta - nKwota;
    }
    zaplata.set("KWOTA", nKwota - nReszta);
    return 0;
}

Decimal wycofajZKolejnychZaplat(const KluczRozrachunku& dokument, Decimal nReszta) {
    int nWycofane = 0;
    for (const RowView& zaplata : zaplatyDokumentu(dokument)) {
        if (nReszta.isZero() || nWycofane == najwiecejWycofywanych)
            break;
        if (!zaplata.empty("KWOTA")) {
            nReszta = wycofajZZaplaty(zaplata, nReszta);
            ++nWycofane;
        }
    }
    return nReszta;
}

}  // namespace

void wprowadzZaplateDoDokumentu(const RowView& wpis, std::optional<int> nRok) {
    if (wpis.empty("WARTOSC_Z"))
        return;

    // The database gives the row the year of the path.
    const OpenTable zaplaty = OTWORZZBIOR(yearFolder(lubRokKsiegowy(nRok)) + "ZAPLATK");
    const Lock blokada = RECAPPEND(*zaplaty, {{"NAZWA_SKR", wpis.text("NAZWA_SKR")},
                                              {"NUMER_DOK", wpis.text("NUMER_DOK")},
                                              {"DATA_DOK", wpis.date("DATA")},
                                              {"DATA", wpis.date("DATA")},
                                              {"KWOTA", wpis.number("WARTOSC_Z")},
                                              {"WALUTA", wpis.text("WALUTA")},
                                              {"FORMA_P", wpis.text("FORMA_P")}});
}

void usunZaplateDoDokumentu(const RowView& wpis, const KluczRozrachunku& dokument) {
    // As in the paid amounts: a year that the firm lacks has no payments to take back, in the database either.
    if (!hasYearFolder(dokument.nRok))
        return;
    const Decimal nZaplacono = wpis.number("WARTOSC_Z");
    if (usunZaplateZDniaDokumentu(dokument, nZaplacono))
        return;

    if (const Decimal nReszta = wycofajZKolejnychZaplat(dokument, nZaplacono); !nReszta.isZero()) {
        Diagnostyka::trace("Nie można usunąć zapłat za dokument pozostało " + STRTRIM(nReszta));
        aktualizujZaplacono(dokument);
    }
}

}  // namespace vostrel::FunkcjeRozliczenia
