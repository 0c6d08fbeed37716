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

Query naglowekKorygowanego(const KluczMagazynowy& korekta) {
    // The caller's own header counts as it stands, whichever table holds it.
    if (const Row biezacy = currentRow(); biezacy.has("KROK") && KluczMagazynowy::zWiersza(biezacy) == korekta)
        return KluczMagazynowy::korygowanyPrzez(biezacy).wiersze("OBROTYD");

    std::optional<KluczMagazynowy> korygowany;
    if (const Query naglowek = korekta.wiersze("OBROTYD"))
        korygowany = KluczMagazynowy::korygowanyPrzez(*naglowek);
    return korygowany ? korygowany->wiersze("OBROTYD") : Query();
}

}  // namespace

std::string uproszczonyNumer(int nRok, int nMiesiac, int nNumer) {
    const std::string cMiesiac = nMiesiac == 0 ? "" : zeroPadded(nMiesiac, cyfryMiesiaca) + '/';
    return STRTRIM(nNumer) + '/' + cMiesiac + STRTRIM(nRok);
}

std::string pelenNumer(int nRok, std::optional<std::string_view> cSymbol, int nMiesiac, int nNumer) {
    return zSymbolem(cSymbol.value_or(""), uproszczonyNumer(nRok, nMiesiac, nNumer));
}

std::string numerDokumentu(const NiepelnyKluczMagazynowy& dokument, std::optional<std::string_view> cFaktura) {
    const auto [nRok, cSymbol, nMiesiac, nNumer] = dokument.uzupelniony(currentRow());
    if (Symbole::zNumeremFaktury.zawiera(cSymbol))
        return zSymbolem(cSymbol, trim(lubPole(cFaktura, "FAKTURA")));
    return pelenNumer(nRok, cSymbol, nMiesiac, nNumer);
}

std::string numerDokumentuDoSortowania() {
    const auto [nRok, cSymbol, nMiesiac, nNumer] = KluczMagazynowy::zWiersza(currentRow());
    if (Symbole::zNumeremFaktury.zawiera(cSymbol))
        return numerDokumentu();
    return zSymbolem(cSymbol, STRTRIM(nRok) + '/' + zeroPadded(nMiesiac, cyfryMiesiaca) + '/' +
                                  zeroPadded(nNumer, cyfryNumeruDoSortowania));
}

std::string numerDokumentuKorekta() {
    const auto [nRok, cSymbol, nMiesiac, nNumer] = KluczMagazynowy::korygowanyPrzez(currentRow());
    return numerDokumentu({nRok, cSymbol, nMiesiac, nNumer}, "?");
}

std::string numerFaktury(std::optional<std::string_view> cFaktura, std::optional<std::string_view> cSymbol,
                         std::optional<bool> lBezSymbolu) {
    std::string cNumer = lubPole(cFaktura, "FAKTURA");
    const std::string cSymbolFaktury = lubPole(cSymbol, "SYMBOL");
    const bool lZSymbolem = !lubPole(lBezSymbolu, "FAKTURA_DN") && Symbole::ksiegowaneZSymbolem.zawiera(cSymbolFaktury);
    const std::string cPrzedrostek = lZSymbolem ? trim(cSymbolFaktury) : "";
    switch (oFirma().nSposobKsiegowaniaFakturyZMagazynu) {
        case symbolOdstepNumer: return cPrzedrostek + ' ' + cNumer;
        case symbolNumer: return cPrzedrostek + cNumer;
        default: return cNumer;
    }
}

std::string numerFakturyKSeF(std::optional<std::string_view> cReferencja) {
    return lubPole(cReferencja, "KSEF_REF");
}

std::string numerFakturyKorygowanej(const NiepelnyKluczMagazynowy& korekta) {
    const Query faktura = naglowekKorygowanego(korekta.uzupelniony(currentRow()));
    return faktura ? numerFaktury() : "";
}

Date dataFakturyKorygowanej(const NiepelnyKluczMagazynowy& korekta) {
    const Query faktura = naglowekKorygowanego(korekta.uzupelniony(currentRow()));
    return faktura ? faktura->date("DATA_FAKT") : Date();
}

std::string numerParagonu(std::optional<std::string_view> cParagon) {
    const std::string cNumer = trim(lubPole(cParagon, "PARAGON"));
    return isBlank(cNumer) && currentRow().logical("LPARA") ? currentRow().text("FAKTURA") : cNumer;
}

Date dataParagonu(std::optional<Date> dParagon) {
    const Date dData = lubPole(dParagon, "DATA_PARA");
    return dData.empty() && currentRow().logical("LPARA") ? currentRow().date("DATA_FAKT") : dData;
}

}  // namespace vostrel::FunkcjeMagazynu
