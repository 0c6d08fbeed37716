/*
 * Sums a document's payments as they stand, in złoty, or in złoty up to a given day. The public
 * functions differ in the amount they take from a payment, and `sumaZaplat` does the walk and the
 * rounding for them all.
 */
#include "settlements/payment_sums.hpp"

#include "accounting/entry_lookup.hpp"
#include "library/rounding.hpp"
#include "rates/exchange_rates.hpp"

namespace vostrel::FunkcjeRozliczenia {
namespace {

Decimal poKursie(const RowView& zaplata, const Decimal& nKurs) {
    return Kursy::przelicz(zaplata.number("KWOTA"), nKurs, zaplata.text("WALUTA"));
}

Decimal wZlotych(const RowView& zaplata) {
    // A payment without a rate counts at its face amount.
    return zaplata.empty("KURS") ? zaplata.number("KWOTA") : poKursie(zaplata, zaplata.number("KURS"));
}

/// A document without a rate lends none: its own value then stands unconverted too.
Decimal wZlotychTakzePoKursieDokumentu(const RowView& zaplata, const KluczRozrachunku& dokument) {
    // The payment's own rate goes first; the document's entry is looked up just for a foreign
    // payment that has none.
    if (zaplata.empty("KURS") && Waluta::obca(zaplata.text("WALUTA")))
        if (const Query wpis =
                XQLDOKUMENTKSIEGOWY(dokument.nRok, dokument.cNazwaSkr, dokument.cNumerDok, dokument.dData);
            wpis && !wpis->empty("KURS"))
            return poKursie(zaplata, wpis->number("KURS"));
    return wZlotych(zaplata);
}

template <class Kwota>
Decimal sumaZaplat(const KluczRozrachunku& dokument, const Kwota& kwota) {
    Decimal nSuma;
    for (const RowView& zaplata : zaplatyDokumentu(dokument))
        nSuma += kwota(zaplata);
    // Rounded once, after all payments are added.
    return doGroszy(nSuma);
}

}  // namespace

Decimal zaplaconoZaDokumentWWalucie(const KluczRozrachunku& dokument) {
    return sumaZaplat(dokument, [](const RowView& zaplata) { return zaplata.number("KWOTA"); });
}

Decimal zaplaconoZaDokument(const KluczRozrachunku& dokument) {
    return sumaZaplat(dokument, wZlotych);
}

Decimal zaplaconoDoDnia(const KluczRozrachunku& dokument, Date dDoDnia) {
    return sumaZaplat(dokument, [&](const RowView& zaplata) {
        // A payment made on `dDoDnia` itself counts, a later one adds 0. Unlike
        // `zaplaconoZaDokument`, this may borrow the document's rate, so the two can differ for
        // the same payments.
        return zaplata.date("DATA") <= dDoDnia ? wZlotychTakzePoKursieDokumentu(zaplata, dokument) : 0;
    });
}

}  // namespace vostrel::FunkcjeRozliczenia
