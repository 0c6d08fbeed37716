/*
 * Reads an entry's register, transaction type and mark columns to tell how VAT treats it. The two
 * predicates combine register and type, ov gathers the marks into one text in a fixed order, and
 * warunekFP only supplies a condition that the host evaluates itself.
 */
#include "accounting/vat_classification.hpp"

#include <array>

#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

constexpr int nGrupTowarow = 13;

/// Each is the name of a field too.
constexpr std::array aProcedury{"SW",   "EE",    "WSTO_EE", "IED",  "TP",    "TT_WNT",     "TT_D",
                                "MR_T", "MR_UZ", "I_42",    "I_63", "B_SPV", "B_SPV_DOST", "B_MPV_PROW"};

bool podatekNaleznyOdZakupu(const TypTransakcji& typ) {
    using namespace KodTransakcji;
    // The range depends on the numeric order of the codes: a code added between these two bounds
    // counts as well.
    return (typ.kod() >= wewnatrzwspolnotowa && typ.kod() <= nabyciePaliw) ||
           typ.jedenZ({importTowarow33a, importUslugInny});
}

/// Paragraph 1 takes back the tax on an unpaid debt; paragraph 4 restores it when the debt is paid after all.
std::string oznaczenieZlegoDlugu(const RowView& wpis) {
    // Without the gross amount its sign is unknown, so the mark names both paragraphs. With it,
    // -100 gives paragraph 1, and 100 or 0 gives paragraph 4.
    if (!wpis.has("BRUTTO"))
        return "korekta art. 89a ust.1/4";
    return wpis.number("BRUTTO") < 0 ? "korekta art. 89a ust.1" : "korekta art. 89a ust.4";
}

}  // namespace

bool uwzgledniajWEwidencjiVATSprzedazy(const RowView& wpis) {
    const RejestrVAT rejestr = RejestrVAT::zWiersza(wpis);
    // The transaction type is read only when the row is a purchase, since a sale is included
    // whatever its type.
    return rejestr.czySprzedazy() || (rejestr.czyZakupow() && podatekNaleznyOdZakupu(TypTransakcji::zWiersza(wpis)));
}

bool krajOpodatkowaniaPozaPolska(TypTransakcji typ, RejestrVAT rejestr) {
    using namespace KodTransakcji;
    // A sale is judged by its type's own test for abroad, a typical purchase only by the two
    // listed types.
    return (rejestr.czySprzedazy() && typ.pozaTerytoriumKraju()) ||
           (rejestr.czyTypowyZakupow() && typ.jedenZ({nabycieSrodkaTransportu, nabyciePaliw}));
}

std::string ov(const RowView& wpis) {
    std::vector<std::string> aOznaczenia;
    if (!wpis.empty("OZN_VAT"))
        aOznaczenia.push_back(wpis.trimmed("OZN_VAT"));
    // The column has an underscore and the mark a hyphen: group 7 is read from GTU_07 and written
    // as "GTU-07".
    for (int nGrupa = 1; nGrupa <= nGrupTowarow; ++nGrupa)
        if (const std::string cGrupa = zeroPadded(nGrupa, 2); wpis.logical("GTU_" + cGrupa))
            aOznaczenia.push_back("GTU-" + cGrupa);
    for (const char* cProcedura : aProcedury)
        if (wpis.logical(cProcedura))
            aOznaczenia.emplace_back(cProcedura);
    if (wpis.logical("ZLY_DLUG"))
        aOznaczenia.push_back(oznaczenieZlegoDlugu(wpis));
    if (wpis.optionalLogical("KAS_VAT"))
        aOznaczenia.emplace_back("KAS_VAT");
    // An entry without marks gives an empty text.
    return join(aOznaczenia, ", ");
}

std::string_view warunekFP() {
    // Year and month are padded to fixed widths so that comparing texts follows time. September
    // 2020 gives '202009', which is below '202010', and its "FP" rows stay; from '202010' on only
    // rows with another mark or none pass.
    return "(AllTrim(OZN_VAT) # 'FP' .OR. "
           "StrZero(EwidencjaVat():rokVat(),4)+StrZero(EwidencjaVat():miesiacVat(),2) < '202010')";
}

}  // namespace vostrel::FunkcjeKsiegowe
