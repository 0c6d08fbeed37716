/*
 * Totals net, VAT and gross amounts of one row, leaving the row itself unchanged. The net and VAT
 * totals add up the rate columns first and pass the finished sum once through `wWalucie`, which
 * converts a distance sale's amount and hands back that of another row untouched. The two
 * gross-like totals sit on top: depending on the row and a firm setting, they are built from those
 * totals or read straight from `BRUTTO`. The row's kind is worked out anew at each step, so the
 * calls need no order.
 */
#include "rates/vat_totals.hpp"

#include "library/transaction_type.hpp"
#include "platform/application/firm_settings.hpp"
#include "platform/runtime/text.hpp"
#include "rates/exchange_rates.hpp"

namespace vostrel {
namespace {

Decimal suma(const RowView& wiersz, std::initializer_list<std::string_view> aKolumny) {
    Decimal nSuma;
    for (const std::string_view cKolumna : aKolumny)
        nSuma += wiersz.number(cKolumna);
    return nSuma;
}

bool czyWWalucieObcej(const RowView& wiersz) {
    return TypTransakcji::zWiersza(wiersz).wartosciDokumentuZapisaneWWalucieObcej();
}

bool czyWRejestrze(const RowView& wiersz) {
    return !wiersz.empty("REJESTR");
}

// `nKwota` must be in the row's own currency. With no `cWaluta`, the comparison with euro is
// unequal, so the amount is converted to złoty at the row's `KURS`.
Decimal wWalucie(const RowView& wiersz, const Decimal& nKwota, std::optional<std::string_view> cWaluta) {
    if (!czyWWalucieObcej(wiersz))
        return nKwota;
    const std::string cWalutaWiersza = wiersz.text("WALUTA");
    if (cWaluta != Waluta::euro)
        return Kursy::przelicz(nKwota, wiersz.number("KURS"), cWalutaWiersza);
    // A row already in euro needs no rate.
    if (sameText(cWalutaWiersza, Waluta::euro))
        return nKwota;
    return Kursy::przeliczOdwrotnie(nKwota, wiersz.number("KURS_EUR"), Waluta::euro);
}

}  // namespace

Decimal StawkiVAT::FieldTotalNetto(const RowView& wiersz, const Pominiete& pominiete,
                                   std::optional<std::string_view> cWaluta) {
    Decimal nNetto = suma(
        wiersz, {"NETTO22", "NETTO12", "NETTO07", "NETTO03", "NETTO81", "NETTO82", "NETTO83", "NETTO84", "NETTO0"});
    // A choice left unset counts as false, so the exempt amount is left out of the sum just when
    // the caller says true. The two conditions below work the same way.
    if (!pominiete.lZwolnione.value_or(false))
        nNetto += wiersz.number("NETTOZWOL");
    // `BEZODL` enters the net sum less `VAT_NIEODA`: 123 with 23 of such VAT adds 100.
    if (!pominiete.lBezOdliczenia.value_or(false))
        nNetto += wiersz.number("BEZODL") - wiersz.optionalNumber("VAT_NIEODA");
    if (!pominiete.lNiePodlega.value_or(false))
        nNetto += wiersz.number("NETTO_NP");
    return wWalucie(wiersz, nNetto, cWaluta);
}

Decimal StawkiVAT::FieldTotalVat(const RowView& wiersz, std::optional<std::string_view> cWaluta) {
    // There is no VAT column to match `NETTO0`, `NETTOZWOL` or `NETTO_NP`, so these raise the net
    // total alone.
    const Decimal nVat = suma(wiersz, {"VAT22", "VAT12", "VAT07", "VAT03", "VAT81", "VAT82", "VAT83", "VAT84"});
    return wWalucie(wiersz, nVat, cWaluta);
}

Decimal StawkiVAT::FieldTotalBrutto(const RowView& wiersz, const Pominiete& pominiete,
                                    std::optional<std::string_view> cWaluta) {
    // The setting is read just for a register's row that is not a distance sale. What `pominiete`
    // leaves out lowers this sum, but has no effect on the stored `BRUTTO` below.
    if (czyWWalucieObcej(wiersz) || (czyWRejestrze(wiersz) && oUstawieniaFirmy()["REJVBRT"]))
        return FieldTotalNetto(wiersz, pominiete, cWaluta) + FieldTotalVat(wiersz, cWaluta);
    return wiersz.number("BRUTTO");
}

Decimal StawkiVAT::FieldTotal(const RowView& wiersz, const Pominiete& pominiete,
                              std::optional<std::string_view> cWaluta) {
    // `pominiete` and `cWaluta` matter to a register's row alone; `BRUTTO` is answered as stored.
    return czyWRejestrze(wiersz) ? FieldTotalNetto(wiersz, pominiete, cWaluta) : wiersz.number("BRUTTO");
}

}  // namespace vostrel
