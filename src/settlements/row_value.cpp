/*
 * Works out what a row is worth for settlement and how much of that is VAT. The columns that a row
 * has tell headers from entries and choose the way its amounts are read. `rozliczanyNetto` decides
 * for the value and for the VAT alike, so that a row taken at its net carries no VAT. The public
 * functions apply `doGroszy` once, to the finished amount.
 */
#include "settlements/row_value.hpp"

#include "library/document_symbols.hpp"
#include "library/rounding.hpp"
#include "library/transaction_type.hpp"
#include "platform/application/firm.hpp"
#include "platform/runtime/clock.hpp"
#include "rates/exchange_rates.hpp"
#include "rates/vat_totals.hpp"
#include "warehouse/print_attributes.hpp"

namespace vostrel::FunkcjeRozliczenia {
namespace {

Date dataWiersza(const RowView& wiersz) {
    if (czyMagazynowy(wiersz))
        return wiersz.date("DATA_DOK");
    // A row without a `DATA` column is judged as of today.
    return wiersz.has("DATA") ? wiersz.date("DATA") : today();
}

bool vatRozliczaNabywca(const RowView& wiersz) {
    const auto typ = TypTransakcji::zWiersza(wiersz);
    const auto rejestr = RejestrVAT::zWiersza(wiersz);
    // A row whose `REJESTR` gives no register is out, whatever its transaction type. A row that
    // lacks the column is judged by the type alone.
    return !(wiersz.has("REJESTR") && rejestr.czyZaden()) &&
           (typ.odwrotneObciazenie() || typ.importUslug() || typ.wewnatrzwspolnotoweNabycieTowarow(rejestr) ||
            typ.wewnatrzwspolnotoweNabycieSrodkaTransportu(rejestr) ||
            typ.wewnatrzwspolnotoweNabyciePaliwSilnikowych(rejestr));
}

/// VAT that the buyer accounts for is not owed to the seller. A firm may keep it in all the same, up to a day.
bool rozliczanyNetto(const RowView& wiersz) {
    // The last day is included: with a limit of 30 June, a row of that day keeps its VAT in, and
    // one of 1 July goes on to the test below.
    if (oFirma().vatPodlegaRozrachunkowi && dataWiersza(wiersz) <= oFirma().vatPodlegaRozrachunkowiDoDnia)
        return false;
    return vatRozliczaNabywca(wiersz);
}

Decimal vatNaglowka(const RowView& naglowek, bool lWWalucie) {
    // With `WARTOSC_F` 123 and `WARTOSC_D` 100 the VAT is 23, and only that difference is
    // converted.
    return wZadanejWalucie(naglowek, naglowek.number("WARTOSC_F") - naglowek.number("WARTOSC_D"), lWWalucie);
}

/// The VAT columns of an entry are in złoty.
Decimal vatWpisu(const RowView& wpis, bool lWWalucie) {
    const Decimal nVat = StawkiVAT::FieldTotalVat(wpis);
    // The opposite direction to `wZadanejWalucie`: the amount starts in złoty, so it is converted
    // when the document's currency is asked for.
    if (lWWalucie && Waluta::obca(wpis.text("WALUTA")))
        return Kursy::przeliczOdwrotnie(nVat, wpis.number("KURS"), wpis.text("WALUTA"));
    return nVat;
}

Decimal brutto(const RowView& wiersz, bool lWWalucie) {
    if (!czyMagazynowy(wiersz))
        return wiersz.number(wiersz.has("KWOTA") ? "KWOTA" : "BRUTTO");

    // The net and the VAT are converted apart, so that they add up to the gross in złoty too.
    const Decimal nBrutto =
        wZadanejWalucie(wiersz, wiersz.number("WARTOSC_D"), lWWalucie) + vatNaglowka(wiersz, lWWalucie);
    // The deduction is one reason why the value can differ from `WARTOSC_F`.
    if (Symbole::fakturRolnika.zawiera(wiersz.text("SYMBOL")))
        return nBrutto - FunkcjeMagazynu::funduszPromocji(KluczMagazynowy::zWiersza(wiersz));
    return nBrutto;
}

Decimal netto(const RowView& wiersz, bool lWWalucie) {
    // The order of these tests matters: a row with both `NETTO22` and `KWOTA` takes the net
    // columns, not the amount less VAT.
    if (wiersz.has("WARTOSC_D"))
        return wZadanejWalucie(wiersz, wiersz.number("WARTOSC_D"), lWWalucie);
    if (wiersz.has("NETTO22"))
        return StawkiVAT::FieldTotalNetto(wiersz);
    if (wiersz.has("KWOTA"))
        return wiersz.number("KWOTA") - StawkiVAT::FieldTotalVat(wiersz);
    return wiersz.number("BRUTTO") - wiersz.optionalNumber("VAT");
}

Decimal wartosc(const RowView& wiersz, bool lWWalucie) {
    // A stored 0 counts as no stored value: with `WARTOSC_R` 0 and `KWOTA` 123 an entry settled
    // gross is worth 123. A header's is not used at all.
    if (const Decimal nZapisana = wiersz.optionalNumber("WARTOSC_R"); !nZapisana.isZero() && !czyMagazynowy(wiersz))
        return wZadanejWalucie(wiersz, nZapisana, lWWalucie);
    return rozliczanyNetto(wiersz) ? netto(wiersz, lWWalucie) : brutto(wiersz, lWWalucie);
}

Decimal vat(const RowView& wiersz, bool lWWalucie) {
    if (rozliczanyNetto(wiersz))
        return 0;
    return czyMagazynowy(wiersz) ? vatNaglowka(wiersz, lWWalucie) : vatWpisu(wiersz, lWWalucie);
}

}  // namespace

Decimal wZadanejWalucie(const RowView& wiersz, const Decimal& nKwota, bool lWWalucie) {
    if (lWWalucie || !wiersz.has("WALUTA") || wiersz.optionalNumber("KURS").isZero())
        return nKwota;
    return Kursy::przelicz(nKwota, wiersz.number("KURS"), wiersz.text("WALUTA"));
}

Decimal wartoscRozrachunku(const RowView& wiersz, std::optional<bool> lWWalucie) {
    return doGroszy(wartosc(wiersz, lWWalucie.value_or(false)));
}

Decimal wartoscRozrachunkuWWalucie(const RowView& wiersz) {
    return wartoscRozrachunku(wiersz, true);
}

Decimal vatRozrachunku(const RowView& wiersz, std::optional<bool> lWWalucie) {
    return doGroszy(vat(wiersz, lWWalucie.value_or(false)));
}

}  // namespace vostrel::FunkcjeRozliczenia
