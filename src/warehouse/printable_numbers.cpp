/*
 * Builds the document, invoice and receipt numbers shown to people, and the dates that go with
 * some of them. A key or header row is turned into year, symbol, month and number, and the symbol
 * decides whether the invoice number replaces the last three. Values that the caller leaves out
 * are read from the header through lubPole. The functions for a corrected invoice first follow the
 * correction to the header of the document it corrects, then format that header like any other.
 */
#include "warehouse/printable_numbers.hpp"

#include "library/defaults.hpp"
#include "library/document_symbols.hpp"
#include "platform/application/firm.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

// The firm's ways to post an invoice number. Any other is the number alone.
constexpr int symbolOdstepNumer = 1;
constexpr int symbolNumer = 2;

constexpr int cyfryMiesiaca = 2;
constexpr int cyfryNumeruDoSortowania = 5;

std::string zSymbolem(std::string_view cSymbol, const std::string& cNumer) {
    return trim(cSymbol) + ' ' + cNumer;
}

Query naglowekKorygowanego(const RowView& naglowek, const KluczMagazynowy& korekta) {
    // The caller's own header counts as it stands, whichever table holds it.
    if (naglowek.has("KROK") && KluczMagazynowy::zWiersza(naglowek) == korekta)
        return KluczMagazynowy::korygowanyPrzez(naglowek).wiersze("OBROTYD");

    std::optional<KluczMagazynowy> korygowany;
    if (const Query naglowekKorekty = korekta.wiersze("OBROTYD"))
        korygowany = KluczMagazynowy::korygowanyPrzez(*naglowekKorekty);
    // Either lookup may find nothing: the correction's header or that of the document it corrects.
    // Both cases give an empty query, which callers must test before use.
    return korygowany ? korygowany->wiersze("OBROTYD") : Query();
}

}  // namespace

std::string uproszczonyNumer(int nRok, int nMiesiac, int nNumer) {
    // Month 0 marks a series numbered per year, and the month then disappears together with its
    // slash.
    const std::string cMiesiac = nMiesiac == 0 ? "" : zeroPadded(nMiesiac, cyfryMiesiaca) + '/';
    return STRTRIM(nNumer) + '/' + cMiesiac + STRTRIM(nRok);
}

std::string pelenNumer(int nRok, std::optional<std::string_view> cSymbol, int nMiesiac, int nNumer) {
    return zSymbolem(cSymbol.value_or(""), uproszczonyNumer(nRok, nMiesiac, nNumer));
}

std::string numerDokumentu(const KluczMagazynowy& dokument, std::string_view cFaktura) {
    if (Symbole::zNumeremFaktury.zawiera(dokument.cSymbol))
        return zSymbolem(dokument.cSymbol, trim(cFaktura));
    return pelenNumer(dokument.nRok, dokument.cSymbol, dokument.nMiesiac, dokument.nNumer);
}

std::string numerDokumentu(const RowView& naglowek, const NiepelnyKluczMagazynowy& dokument,
                           std::optional<std::string_view> cFaktura) {
    // Parts missing from the key are filled in from the header first, because the symbol is needed
    // to decide whether to read the invoice number.
    const KluczMagazynowy klucz = dokument.uzupelniony(naglowek);
    // Any other document is numbered by its key alone, and its row need not have the field.
    const bool lFaktura = Symbole::zNumeremFaktury.zawiera(klucz.cSymbol);
    return numerDokumentu(klucz, lFaktura ? lubPole(cFaktura, naglowek, "FAKTURA") : "");
}

std::string numerDokumentuDoSortowania(const RowView& naglowek) {
    const auto [nRok, cSymbol, nMiesiac, nNumer] = KluczMagazynowy::zWiersza(naglowek);
    if (Symbole::zNumeremFaktury.zawiera(cSymbol))
        return numerDokumentu(naglowek);
    // The year comes first and the padding makes text order follow number order: "00012" sorts
    // before "00101", for numbers of up to five digits. A month of 0 stays as "00" here, which
    // keeps the parts aligned.
    return zSymbolem(cSymbol, STRTRIM(nRok) + '/' + zeroPadded(nMiesiac, cyfryMiesiaca) + '/' +
                                  zeroPadded(nNumer, cyfryNumeruDoSortowania));
}

std::string numerDokumentuKorekta(const RowView& naglowek) {
    return numerDokumentu(KluczMagazynowy::korygowanyPrzez(naglowek), "?");
}

std::string numerFaktury(const RowView& naglowek, std::optional<std::string_view> cFaktura,
                         std::optional<std::string_view> cSymbol, std::optional<bool> lBezSymbolu) {
    std::string cNumer = lubPole(cFaktura, naglowek, "FAKTURA");
    const std::string cSymbolFaktury = lubPole(cSymbol, naglowek, "SYMBOL");
    // The symbol is used only if the flag, passed in or read from FAKTURA_DN, is off and the
    // symbol belongs to the set posted with one.
    const bool lZSymbolem =
        !lubPole(lBezSymbolu, naglowek, "FAKTURA_DN") && Symbole::ksiegowaneZSymbolem.zawiera(cSymbolFaktury);
    const std::string cPrzedrostek = lZSymbolem ? trim(cSymbolFaktury) : "";
    switch (oFirma().nSposobKsiegowaniaFakturyZMagazynu) {
        // The blank is added even when the prefix is empty, so "12" becomes " 12" and differs from
        // the other two ways.
        case symbolOdstepNumer: return cPrzedrostek + ' ' + cNumer;
        case symbolNumer: return cPrzedrostek + cNumer;
        default: return cNumer;
    }
}

std::string numerFakturyKSeF(const RowView& naglowek, std::optional<std::string_view> cReferencja) {
    return lubPole(cReferencja, naglowek, "KSEF_REF");
}

std::string numerFakturyKorygowanej(const RowView& naglowek, const NiepelnyKluczMagazynowy& korekta) {
    const Query faktura = naglowekKorygowanego(naglowek, korekta.uzupelniony(naglowek));
    // The number is formatted from the corrected invoice's own fields, not from those of the
    // header passed in.
    return faktura ? numerFaktury(*faktura) : "";
}

Date dataFakturyKorygowanej(const RowView& naglowek, const NiepelnyKluczMagazynowy& korekta) {
    const Query faktura = naglowekKorygowanego(naglowek, korekta.uzupelniony(naglowek));
    return faktura ? faktura->date("DATA_FAKT") : Date();
}

std::string numerParagonu(const RowView& naglowek, std::optional<std::string_view> cParagon) {
    const std::string cNumer = trim(lubPole(cParagon, naglowek, "PARAGON"));
    // The header's own invoice number stands in only for a receipt with a blank reference, and
    // unlike the reference it is not trimmed.
    return isBlank(cNumer) && naglowek.logical("LPARA") ? naglowek.text("FAKTURA") : cNumer;
}

Date dataParagonu(const RowView& naglowek, std::optional<Date> dParagon) {
    const Date dData = lubPole(dParagon, naglowek, "DATA_PARA");
    // Follows the same rule as the receipt's number, so that number and date describe the same
    // receipt. An empty date passed in also falls back.
    return dData.empty() && naglowek.logical("LPARA") ? naglowek.date("DATA_FAKT") : dData;
}

}  // namespace vostrel::FunkcjeMagazynu
