/*
 * Values a stored document by joining its per-rate table of amounts with its `OBROTYD` header in a
 * `Wycena`, which then does the arithmetic. The public functions differ in the `Wycena` method
 * they end with. `wartoscDokumentu` alone can steer how the table is built, or take a ready one.
 */
#include "warehouse/document_values.hpp"

#include "library/document_symbols.hpp"
#include "warehouse/document_amounts.hpp"
#include "warehouse/line_values.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

Wycena wycenaDokumentu(const KluczMagazynowy& dokument, Array aKwoty) {
    const Query naglowek = dokument.wiersze("OBROTYD");
    Wycena wycena = Wycena::zNaglowkiem(std::move(aKwoty), naglowek);
    // The symbol alone decides this, so it is set even when no header is found.
    wycena.lZawszeZVat = Symbole::fakturWewnetrznych.zawiera(dokument.cSymbol);
    // A correction is taxed at the rates of the document that it corrects.
    if (naglowek && maPozycjeKorygujace(dokument.cSymbol)) {
        // Dereferencing `naglowek` relies on the test above. When the corrected document is not
        // found, the date stays as `zNaglowkiem` left it.
        if (const Query korygowany = KluczMagazynowy::korygowanyPrzez(*naglowek).wiersze("OBROTYD"))
            wycena.stawki.dData = korygowany->date("DATA_DOK");
    }
    return wycena;
}

Wycena wycenaDokumentu(const KluczMagazynowy& dokument) {
    return wycenaDokumentu(dokument, wartoscDokumentuKwoty(dokument));
}

}  // namespace

Value wartoscDokumentuNetto(const KluczMagazynowy& dokument, std::optional<bool> lCenyBrutto, const Value& xStawka,
                            std::optional<bool> lSuma) {
    return wycenaDokumentu(dokument).netto(lCenyBrutto, lSuma, xStawka);
}

Value wartoscDokumentuBrutto(const RowView& wywolujacy, const KluczMagazynowy& dokument,
                             std::optional<bool> lCenyBrutto, const Value& xStawka, std::optional<bool> lSuma) {
    return wycenaDokumentu(dokument).brutto(wywolujacy, lCenyBrutto, lSuma, xStawka);
}

Array wartoscDokumentuNettoIBrutto(const RowView& wywolujacy, const KluczMagazynowy& dokument,
                                   std::optional<bool> lCenyBrutto, std::optional<bool> lSuma) {
    return wycenaDokumentu(dokument).nettoIBrutto(wywolujacy, lCenyBrutto, lSuma);
}

Value wartoscDokumentu(const RowView& wywolujacy, const KluczMagazynowy& dokument, const Przeliczenie& przeliczenie,
                       std::optional<std::string_view> cTryb, const Value& xSchemat, const Value& xStawka,
                       const std::optional<Array>& aKwoty, const Value& xStawkaRyczaltu) {
    // With a ready table `cTryb`, `xSchemat` and `xStawkaRyczaltu` have no effect, as they only
    // steer the reading of the lines. `xStawka` still counts, because it goes to the summing.
    const Array aPozycje = aKwoty ? *aKwoty : wartoscDokumentuKwoty(dokument, cTryb, xSchemat, xStawkaRyczaltu);
    return wycenaDokumentu(dokument, aPozycje).sumujWartosc(przeliczenie, wywolujacy, xStawka);
}

}  // namespace vostrel::FunkcjeMagazynu
