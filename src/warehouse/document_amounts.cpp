/*
 * Sums a document's lines into a table keyed by VAT rate, and lists the posting schemes of its
 * goods. Each line first has to pass the item limit, the scheme and the flat rate, and is then
 * added in one of three ways: as a correction, as a margin sale or as a plain line. The item limit
 * is kept in class variables, so it affects calls made after the one that set it.
 */
#include "warehouse/document_amounts.hpp"

#include <algorithm>

#include "platform/application/firm.hpp"
#include "platform/application/variables.hpp"
#include "platform/runtime/text.hpp"
#include "rates/exchange_rates.hpp"
#include "warehouse/line_values.hpp"
#include "warehouse/posting_defaults.hpp"
#include "warehouse/print_attributes.hpp"
#include "warehouse/rate_table.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

constexpr std::string_view trybKsiegowaniaMarzy = "Księgowanie faktury marża";

/// Its purchase prices are in złoty and its sale prices in its own currency, so one of them is converted.
struct FakturaMarza {
    bool lWZlotych = false;
    std::string cWaluta;
    Decimal nKurs = 1;
};

// The posting mode forces the margin treatment even when the header is no margin invoice. If there
// is no header either, the amounts are taken as złoty at a rate of 1.
std::optional<FakturaMarza> jakoFakturaMarza(const KluczMagazynowy& dokument, bool lKsiegowanie) {
    const Query naglowek = dokument.wiersze("OBROTYD");
    if (naglowek && (lKsiegowanie || fakturaMarza(*naglowek)))
        return FakturaMarza{lKsiegowanie, naglowek->text("WALUTA"), naglowek->number("KURS")};
    return lKsiegowanie ? std::optional(FakturaMarza{.lWZlotych = true}) : std::nullopt;
}

/// Only the margin is taxed; the purchase part is not subject to VAT.
void dodajMarze(TabelaStawek& kwoty, const RowView& pozycja, const FakturaMarza& faktura) {
    Decimal nZakup = pozycja.number("CENA_ZAK");
    Decimal nSprzedaz = pozycja.number("CENA");
    // At a rate of 4 złoty, take a purchase price of 400 złoty and a sale price of 150 in the
    // invoice's currency. Outside the posting mode the purchase becomes 100 and the margin is 50;
    // in the posting mode the sale becomes 600 and the margin is 200.
    if (!faktura.lWZlotych)
        nZakup = Kursy::przeliczOdwrotnieCene(nZakup, faktura.nKurs, faktura.cWaluta);
    else if (Waluta::obca(faktura.cWaluta))
        nSprzedaz = Kursy::przelicz(nSprzedaz, faktura.nKurs, faktura.cWaluta);

    const Decimal nIlosc = pozycja.number("ILOSC");
    // The discount lowers the sale price only, never the purchase price. A sale below cost gives a
    // negative margin, which lowers the sum of its rate. For 2 pieces bought at 100 and sold at
    // 150, the line's rate gets 100 and `niePodlega` 200, together the 300 charged.
    const Decimal nMarza = cenaPoRabacie(nSprzedaz, pozycja.number("RABAT")) - nZakup;
    kwoty[pozycja.integer("STAWKAVAT")] += IloscICena{nIlosc, nMarza}.wartosc();
    kwoty[KluczStawki::niePodlega] += IloscICena{nIlosc, nZakup}.wartosc();
}

// The two states are booked separately because a correction may change the rate. From 100 under
// one rate to 80 under another, the table gets -100 and +80; under the same rate it gets -20.
void dodajKorekte(TabelaStawek& kwoty, const RowView& pozycja) {
    const KorektaPozycji zmiana(pozycja);
    kwoty[pozycja.integer("STAWKAVAT")] += zmiana.po.wartosc();
    kwoty[pozycja.integer("STAWKA_RZ")] -= zmiana.przed.wartosc();
}

// The limit is off only when both texts are blank. With just one of them set, both are still
// compared.
bool wZakresie(const KluczTowaru& towar) {
    const Zmienne& zakres = classVariables<Zmienne>();
    return (isBlank(zakres.cMagazyn) && isBlank(zakres.cIndeks)) ||
           (sameText(zakres.cMagazyn, towar.cMagazyn) && sameText(zakres.cIndeks, towar.cIndeks));
}

// The scheme of the goods is looked up last, only when there is a text to compare and the firm
// posts by schemes.
bool maSchemat(const KluczTowaru& towar, const Value& xSchemat) {
    return !xSchemat.isText() || !oFirma().KsiegujPrzyUzyciuSchematowKsiegowych ||
           sameText(schematKsiegowaniaTowaru(towar), xSchemat.text());
}

bool maStawkeRyczaltu(const KluczTowaru& towar, const Value& xStawka) {
    return !xStawka.isNumber() || !Ryczalt() || stawkaRyczaltuTowaru(towar) == xStawka.number();
}

}  // namespace

Array wartoscDokumentuKwoty(const KluczMagazynowy& dokument, std::optional<std::string_view> cTryb,
                            const Value& xSchemat, const Value& xStawkaRyczaltu) {
    const bool lKorekta = maPozycjeKorygujace(dokument.cSymbol);
    const std::optional<FakturaMarza> faktura = jakoFakturaMarza(dokument, cTryb == trybKsiegowaniaMarzy);
    TabelaStawek kwoty;
    for (const RowView& pozycja : dokument.wiersze("OBROTYT")) {
        const KluczTowaru towar = KluczTowaru::zWiersza(pozycja);
        if (!wZakresie(towar) || !maSchemat(towar, xSchemat) || !maStawkeRyczaltu(towar, xStawkaRyczaltu))
            continue;
        // A correcting document comes first, so its lines count as differences even when it is a
        // margin invoice too.
        if (lKorekta)
            dodajKorekte(kwoty, pozycja);
        else if (faktura)
            dodajMarze(kwoty, pozycja, *faktura);
        else
            kwoty[pozycja.integer("STAWKAVAT")] += IloscICena::zPozycji(pozycja).wartosc();
    }
    return kwoty.tabela();
}

void wartoscDokumentuUstawZakres(std::optional<std::string_view> cMagazyn, std::optional<std::string_view> cIndeks) {
    Zmienne& zakres = classVariables<Zmienne>();
    // An absent argument is stored as blank, so each call replaces the whole limit and keeps
    // nothing of the previous one.
    zakres.cMagazyn = cMagazyn.value_or("");
    zakres.cIndeks = cIndeks.value_or("");
}

std::vector<std::string> schematyKsiegowaniaDokumentu(const KluczMagazynowy& dokument) {
    std::vector<std::string> aSchematy;
    if (!oFirma().KsiegujPrzyUzyciuSchematowKsiegowych)
        return aSchematy;
    for (const RowView& pozycja : dokument.wiersze("OBROTYT")) {
        const std::string cSchemat = schematKsiegowaniaTowaru(KluczTowaru::zWiersza(pozycja));
        // `sameText` is also what the scheme filter of `wartoscDokumentuKwoty` uses, so passing it
        // each scheme from this list in turn does not count a line twice. The first spelling met
        // is the one kept.
        if (std::ranges::none_of(aSchematy, [&](const std::string& cZnany) { return sameText(cZnany, cSchemat); }))
            aSchematy.push_back(cSchemat);
    }
    return aSchematy;
}

}  // namespace vostrel::FunkcjeMagazynu
