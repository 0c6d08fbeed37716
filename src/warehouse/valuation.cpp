/*
 * Turns the per-rate sums of a document's lines into net or gross values, as one total or as a
 * table. `zNaglowkiem` takes the price kind, date, type and country from the header; `netto`,
 * `brutto` and `sumujWartosc` then decide whether VAT is taken out, added or left alone, and
 * `przelicz` does the work slot by slot. A request for the table overwrites `aKwoty`, so a second
 * conversion of the same object would start from converted amounts.
 */
#include "warehouse/valuation.hpp"

#include "library/rounding.hpp"
#include "parties/contractor.hpp"
#include "platform/application/firm.hpp"
#include "rates/vat_rates.hpp"
#include "warehouse/variables.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

bool doliczaVat(const Wycena& wycena, const RowView& wywolujacy) {
    const std::optional<TypTransakcji>& typ = wycena.stawki.typ;
    // The tests run from left to right, so the caller's record is read only when the firm is no
    // VAT payer, nothing forces VAT and the header gave no type.
    return oFirma().CzyWVAT() || wycena.lZawszeZVat || (typ ? *typ : TypTransakcji::zWiersza(wywolujacy)).OSS();
}

Decimal bezVat(const Decimal& nBrutto, const Decimal& nMnoznik) {
    // The multiplier is 1 plus the rate. For 123.00 at 1.23 the VAT is 123 * 0.23 / 1.23 = 23.00,
    // leaving 100.00; the VAT is rounded first, so net and VAT add up to the gross.
    return doGroszy(nBrutto - doGroszy(nBrutto * (nMnoznik - 1) / nMnoznik));
}

}  // namespace

Wycena Wycena::zNaglowkiem(Array aKwoty, const Query& naglowek) {
    Wycena wycena{std::move(aKwoty)};
    if (naglowek) {
        wycena.lCenyBruttoNaglowka = naglowek->logical("CENA_BRT");
        wycena.stawki.dData = naglowek->date("DATA_DOK");
        wycena.stawki.typ = TypTransakcji::zWiersza(*naglowek);
        wycena.stawki.cKraj = Kontrahent::kraj(*naglowek);
    }
    return wycena;
}

Value Wycena::sumujWartosc(const Przeliczenie& przeliczenie, const RowView& wywolujacy, const Value& xStawka) const {
    const bool lOdliczVat = przeliczenie.lCenyBrutto.value_or(false);
    const bool lDoliczVat = przeliczenie.lBrutto.value_or(false) && doliczaVat(*this, wywolujacy);
    return przelicz(lOdliczVat, lDoliczVat, przeliczenie.lSuma.value_or(true), xStawka);
}

Value Wycena::przelicz(bool lOdliczVat, bool lDoliczVat, bool lSuma, const Value& xStawka) const {
    Decimal nSuma;
    int nPozycja = 0;
    for (const int nKlucz : aStawkiVAT) {
        // Slots count from 1 in the order of `aStawkiVAT`. The position moves on before the rate
        // filter, or a skipped rate would shift the later keys onto wrong slots.
        Value& xKwota = aKwoty.at(++nPozycja);
        if (xStawka.isNumber() && xStawka.number() != nKlucz)
            continue;
        Decimal nWartosc = xKwota.number();
        if (lOdliczVat)
            nWartosc = bezVat(nWartosc, StawkiVAT::wartoscBrutto(nKlucz, stawki));
        else if (lDoliczVat)
            nWartosc = doGroszy(nWartosc * StawkiVAT::wartoscBrutto(nKlucz, stawki));
        nSuma += nWartosc;
        // Slots that the rate filter skipped keep their entered amounts in the returned table.
        if (!lSuma)
            xKwota = nWartosc;
    }
    return lSuma ? Value(nSuma) : Value(aKwoty);
}

Value Wycena::netto(std::optional<bool> lCenyBrutto, std::optional<bool> lSuma, const Value& xStawka) const {
    return przelicz(lCenyBrutto.value_or(lCenyBruttoNaglowka), false, lSuma.value_or(true), xStawka);
}

Value Wycena::brutto(const RowView& wywolujacy, std::optional<bool> lCenyBrutto, std::optional<bool> lSuma,
                     const Value& xStawka) const {
    // Prices that are already gross need no VAT added, so the flag is turned round: gross prices
    // pass through unchanged.
    return sumujWartosc({.lBrutto = !lCenyBrutto.value_or(lCenyBruttoNaglowka), .lSuma = lSuma}, wywolujacy, xStawka);
}

Array Wycena::nettoIBrutto(const RowView& wywolujacy, std::optional<bool> lCenyBrutto,
                           std::optional<bool> lSuma) const {
    // A conversion may overwrite its table, so each needs its own.
    Wycena kopia = *this;
    kopia.aKwoty = Array(aKwoty.elements());
    return {netto(lCenyBrutto, lSuma), kopia.brutto(wywolujacy, lCenyBrutto, lSuma)};
}

}  // namespace vostrel::FunkcjeMagazynu
