/*
 * Values orders, offers and templates in the same steps: the lines are summed into a per-rate
 * table, the header is read, and a `Wycena` made of the two answers the net, the gross or both.
 * `sumujPozycje` does the summing for all three kinds, and a `wycena...` helper for each kind
 * picks the tables to read. Templates stand apart: they are found by name instead of a document
 * key, and can be priced for a contractor.
 */
#include "warehouse/draft_values.hpp"

#include "platform/application/firm_settings.hpp"
#include "platform/application/variables.hpp"
#include "warehouse/line_values.hpp"
#include "warehouse/price_lists.hpp"
#include "warehouse/rate_table.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

// Only nil keeps the line's own price. A value that is empty but not nil would still go to
// `preferowanaCena`, so callers must sort that out first, as `wartoscSzablonu` does.
Decimal cenaPozycji(const RowView& pozycja, const Value& xKontrahent) {
    if (xKontrahent.isNil())
        return pozycja.number("CENA");
    return preferowanaCena({.xKontrahent = xKontrahent, .towar = {pozycja.text("MAGAZYN"), pozycja.text("INDEX")}})
        .number();
}

/// At the lines' own prices, or at those of a contractor.
Array sumujPozycje(const Query& pozycje, const Value& xKontrahent = {}) {
    TabelaStawek kwoty;
    for (const RowView& pozycja : pozycje) {
        // The line's own discount also comes off a contractor's price.
        const Decimal nCena = cenaPoRabacie(cenaPozycji(pozycja, xKontrahent), pozycja.number("RABAT"));
        // Lines with the same rate key share one entry: two of them worth 30 and 12 leave 42 under
        // that key.
        kwoty[pozycja.integer("STAWKAVAT")] += IloscICena{pozycja.number("ILOSC"), nCena}.wartosc();
    }
    return kwoty.tabela();
}

Wycena wycenaZamowienia(const KluczMagazynowy& zamowienie, const std::optional<Array>& aKwoty = {}) {
    // A passed table spares the reading of the lines, but the header is read either way.
    const Array aPozycje = aKwoty ? *aKwoty : wartoscZamowieniaKwoty(zamowienie);
    return Wycena::zNaglowkiem(aPozycje, zamowienie.wiersze("ZAMOWD"));
}

Wycena wycenaOferty(const KluczMagazynowy& oferta) {
    const Array aPozycje = sumujPozycje(oferta.wiersze("OFERTAT"));
    return Wycena::zNaglowkiem(aPozycje, oferta.wiersze("OFERTAD"));
}

Wycena wycenaSzablonu(std::string_view cNazwa, const Value& xKontrahent = {}) {
    const Array aPozycje = sumujPozycje(XQL("FROM SZABLONT WHERE NAZWA_SZ={1}", cNazwa), xKontrahent);
    const Query naglowek = XQL("FROM SZABLONF WHERE NAZWA_SZ={1}", cNazwa);
    // Nothing but the kind of prices is taken from the header, and a template without a header
    // counts as not gross.
    return {aPozycje, naglowek && naglowek->logical("CENA_BRT")};
}

}  // namespace

// The result can go back to `wartoscZamowienia` as `aKwoty`, so that several values need one
// reading of the lines.
Array wartoscZamowieniaKwoty(const KluczMagazynowy& zamowienie) {
    return sumujPozycje(zamowienie.wiersze("ZAMOWT"));
}

Value wartoscZamowienia(const RowView& wywolujacy, const KluczMagazynowy& zamowienie, const Przeliczenie& przeliczenie,
                        const std::optional<Array>& aKwoty) {
    return wycenaZamowienia(zamowienie, aKwoty).sumujWartosc(przeliczenie, wywolujacy);
}

Value wartoscZamowieniaNetto(const KluczMagazynowy& zamowienie, std::optional<bool> lCenyBrutto) {
    return wycenaZamowienia(zamowienie).netto(lCenyBrutto);
}

Value wartoscZamowieniaBrutto(const RowView& wywolujacy, const KluczMagazynowy& zamowienie,
                              std::optional<bool> lCenyBrutto) {
    return wycenaZamowienia(zamowienie).brutto(wywolujacy, lCenyBrutto);
}

Array wartoscZamowieniaNettoIBrutto(const RowView& wywolujacy, const KluczMagazynowy& zamowienie,
                                    std::optional<bool> lCenyBrutto) {
    return wycenaZamowienia(zamowienie).nettoIBrutto(wywolujacy, lCenyBrutto);
}

Value wartoscOferty(const RowView& wywolujacy, const KluczMagazynowy& oferta, const Przeliczenie& przeliczenie) {
    return wycenaOferty(oferta).sumujWartosc(przeliczenie, wywolujacy);
}

Value wartoscOfertyNetto(const KluczMagazynowy& oferta, std::optional<bool> lCenyBrutto) {
    return wycenaOferty(oferta).netto(lCenyBrutto);
}

Value wartoscOfertyBrutto(const RowView& wywolujacy, const KluczMagazynowy& oferta, std::optional<bool> lCenyBrutto) {
    return wycenaOferty(oferta).brutto(wywolujacy, lCenyBrutto);
}

Value wartoscSzablonu(const RowView& wywolujacy, std::string_view cNazwa, Przeliczenie przeliczenie,
                      const Value& xKontrahent) {
    // Unless there is both a contractor and the setting, the lines keep their own prices and the
    // caller's `lBrutto` stands.
    if (xKontrahent.empty() || oUstawieniaFirmy()["NOCWSZ"].empty())
        return wycenaSzablonu(cNazwa).sumujWartosc(przeliczenie, wywolujacy);
    // `przeliczenie` is a copy, so the caller's object keeps its own `lBrutto`.
    przeliczenie.lBrutto = CenyBrutto();
    return wycenaSzablonu(cNazwa, xKontrahent).sumujWartosc(przeliczenie, wywolujacy);
}

Value wartoscSzablonuNetto(std::string_view cNazwa, std::optional<bool> lCenyBrutto) {
    // No contractor is passed here or in the gross counterpart, so both use the template's own
    // prices even when `NOCWSZ` is set.
    return wycenaSzablonu(cNazwa).netto(lCenyBrutto);
}

Value wartoscSzablonuBrutto(const RowView& wywolujacy, std::string_view cNazwa, std::optional<bool> lCenyBrutto) {
    return wycenaSzablonu(cNazwa).brutto(wywolujacy, lCenyBrutto);
}

}  // namespace vostrel::FunkcjeMagazynu
