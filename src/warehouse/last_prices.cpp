/*
 * Looks for a price in stages and hands back the first one found. Both last-price functions pack
 * their conditions into a SzukanaPozycja, and ostatniaCena passes it either to one SQL query or to
 * a walk over the item's lines, depending on where the two tables lie. A price travels with its
 * net-or-gross flag, and cenaSprzedazy and cenaZakupu convert it to the kind asked for only as
 * their last step.
 */
#include "warehouse/last_prices.hpp"

#include "library/document_keys.hpp"
#include "library/document_symbols.hpp"
#include "platform/application/firm.hpp"
#include "platform/application/firm_settings.hpp"
#include "platform/application/variables.hpp"
#include "platform/morwal/data_folders.hpp"
#include "warehouse/item_lines.hpp"
#include "warehouse/price_lists.hpp"
#include "warehouse/unit_prices.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

constexpr int lataSprzedazyWstecz = 2;
constexpr int ostatniMozliwyRok = 9999;

struct SzukanaPozycja {
    // Borrowed from the caller, so the text must outlive the search.
    std::string_view cKontrahent;
    KluczTowaru towar;
    GrupaSymboli symbole;
    // Purchases leave both years at their defaults, 0 to 9999, so they are sought in every year.
    int nOdRoku = 0;
    int nDoRoku = ostatniMozliwyRok;
};

std::optional<CenaIRodzaj> ostatniaCenaWBazie(const SzukanaPozycja& szukana) {
    // The symbol list is joined into the text, while the values fill places {1} to {5} in the
    // order of the arguments below. Among documents of the same date the line with the highest ID
    // wins.
    const std::string cZapytanie =
        "!SELECT TOP 1 T.CENA, D.CENA_BRT FROM OBROTYT T JOIN OBROTYD D"
        " ON T.ROK=D.ROK AND T.MIESIAC=D.MIESIAC AND T.SYMBOL=D.SYMBOL AND T.NUMER=D.NUMER"
        " WHERE T.MAGAZYN={1} AND T.[INDEX]={2} AND D.NAZWA_SKR={3} AND T.ROK>={4} AND T.ROK<={5} AND D.SYMBOL IN " +
        szukana.symbole.listaSql() + " ORDER BY D.DATA_DOK DESC, T.ID DESC";
    if (const Query pozycja = XQL(cZapytanie, szukana.towar.cMagazyn, szukana.towar.cIndeks, szukana.cKontrahent,
                                  szukana.nOdRoku, szukana.nDoRoku))
        return CenaIRodzaj{pozycja->number("CENA"), pozycja->logical("CENA_BRT")};
    return std::nullopt;
}

// The first line that passes both tests ends the walk, so the order in which PozycjeTowaru hands
// lines out decides which price counts as the last.
std::optional<CenaIRodzaj> ostatniaCenaWPlikach(const SzukanaPozycja& szukana) {
    PozycjeTowaru pozycje(szukana.towar, {.nOdRoku = szukana.nOdRoku, .nDoRoku = szukana.nDoRoku});
    while (const RowView* pozycja = pozycje.nastepna()) {
        if (!szukana.symbole.zawiera(pozycja->text("SYMBOL")))
            continue;
        // The contractor and the net-or-gross flag stand in the header, the price in the line.
        // Testing the symbol first spares this lookup for other kinds of document, and a line
        // without a header is passed over.
        const Query naglowek = KluczMagazynowy::zWiersza(*pozycja).wiersze("OBROTYD");
        if (naglowek && naglowek->text("NAZWA_SKR") == szukana.cKontrahent)
            return CenaIRodzaj{pozycja->number("CENA"), naglowek->logical("CENA_BRT")};
    }
    return std::nullopt;
}

std::optional<CenaIRodzaj> ostatniaCena(const SzukanaPozycja& szukana) {
    // The query joins both tables, so one of them in SQL is not enough.
    const bool lWBazie = XDLISSQLTABLE("OBROTYD") && XDLISSQLTABLE("OBROTYT");
    return lWBazie ? ostatniaCenaWBazie(szukana) : ostatniaCenaWPlikach(szukana);
}

std::optional<Decimal> cenaZakupuTowaru(const KluczTowaru& towar) {
    const Query kartoteka = towar.kartoteka();
    return kartoteka ? std::optional(kartoteka->number("CENA_ZAK")) : std::nullopt;
}

CenaIRodzaj cenaDlaKontrahenta(const Value& xKontrahent, const KluczTowaru& towar) {
    // A contractor that is not text cannot have a last price here and goes straight to the
    // preferred one.
    if (oFirma().SprzedazWedlugOstatniejCenyKontrahenta && xKontrahent.isText()) {
        if (const std::optional<CenaIRodzaj> ostatnia = ostatniaCenaSprzedazy(xKontrahent.text(), towar))
            return *ostatnia;
    }
    return {preferowanaCena({.xKontrahent = xKontrahent, .towar = {towar.cMagazyn, towar.cIndeks}}).number(),
            CenyBrutto()};
}

}  // namespace

std::optional<CenaIRodzaj> ostatniaCenaZakupu(std::string_view cKontrahent, const KluczTowaru& towar) {
    if (const std::optional<CenaIRodzaj> ostatnia = ostatniaCena({cKontrahent, towar, Symbole::zakupyOstatniejCeny}))
        return ostatnia;
    const std::optional<Decimal> nCena = cenaZakupuTowaru(towar);
    // The item's own price counts as net, because lBrutto keeps its default.
    return nCena ? std::optional(CenaIRodzaj{*nCena}) : std::nullopt;
}

std::optional<CenaIRodzaj> ostatniaCenaSprzedazy(std::string_view cKontrahent, const KluczTowaru& towar) {
    // With SWOCKL at 1 in accounting year 2024, the search runs from 2024 - (2 + 1) = 2021 to
    // 2024.
    const int nLataWstecz = lataSprzedazyWstecz + oUstawieniaFirmy()["SWOCKL"].integer();
    return ostatniaCena(
        {cKontrahent, towar, Symbole::sprzedazeOstatniejCeny, RokKsiegowy() - nLataWstecz, RokKsiegowy()});
}

Decimal cenaSprzedazy(const Value& xKontrahent, const KluczTowaru& towar, int nKlucz, bool lBrutto,
                      std::optional<Date> dData) {
    const CenaIRodzaj cena = cenaDlaKontrahenta(xKontrahent, towar);
    return konwertujCeneNettoBrutto(cena.nCena, cena.lBrutto, lBrutto, nKlucz, dData);
}

Decimal cenaZakupu(const RowView& wiersz, const Value& /*xNieuzywany*/, const NiepelnyKluczTowaru& towar,
                   std::optional<int> nKlucz, bool lBrutto, std::optional<Date> dData) {
    // A row that has the field wins even when it holds 0. The item is read only when the field is
    // missing, and an item that is not found gives 0.00.
    const Decimal nNetto =
        wiersz.has("CENA_ZAK") ? wiersz.number("CENA_ZAK") : cenaZakupuTowaru(towar.lubPusty()).value_or(0.00_dec);
    return konwertujCeneNettoBrutto(nNetto, false, lBrutto, nKlucz, dData);
}

}  // namespace vostrel::FunkcjeMagazynu
