/*
 * Answers questions about the current year's accounts from their rows in `KONTA`, and tests
 * entries against a column, register and type. Structure, name and the year-wide rental test run a
 * query on every call. The three flags of a single account go through `maCeche`, which keeps the
 * answers in one shared cache; the matching clearing method drops an answer before its minute is
 * up.
 */
#include "accounting/ledger_accounts.hpp"

#include <algorithm>

#include "accounting/book_columns.hpp"
#include "library/class_variables.hpp"
#include "platform/application/variables.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/cache.hpp"

namespace vostrel {
namespace {

constexpr std::string_view cechaNajmuPrywatnego = "najem prywatny";
constexpr std::string_view cechaNajmu = "najem";

// Serves both as the text sought in an account's name and as part of the cache key, so asking and
// clearing must both build it here. For "b" it ends in "lit. b".
std::string cechaArt24(std::optional<std::string_view> cLitera) {
    return "art. 24 ust. 1 pkt 1 lit. " + std::string(cLitera.value_or("a"));
}

struct ZmienneKont {
    static constexpr std::string_view owner = "KontoKsiegowe";
    Cache<bool> oCechy{60};
};

std::string kluczCechy(std::string_view cCecha, int nKonto) {
    // The year and root folder are in the key, so after a change of either the old answers are not
    // found. The flag's text keeps "najem" and "najem prywatny" of one account apart.
    return join({STRTRIM(RokKsiegowy()), STRTRIM(nKonto), std::string(cCecha), KatalogKorzenia()}, ":");
}

Query wierszKonta(int nKonto) {
    return XQL("FROM KONTA WHERE ROK={1} AND KONTO={2}", RokKsiegowy(), nKonto);
}

bool maCeche(std::string_view cCecha, int nKonto, std::predicate<const RowView&> auto odczytaj) {
    return classVariables<ZmienneKont>().oCechy.getItem(kluczCechy(cCecha, nKonto), [&] {
        const Query konto = wierszKonta(nKonto);
        // A missing account gives false, and that is kept too: an account added within the minute
        // still reads as false until its flag is cleared or expires.
        return konto && odczytaj(*konto);
    });
}

void wyczyscCeche(std::string_view cCecha, int nKonto) {
    classVariables<ZmienneKont>().oCechy.clearItem(kluczCechy(cCecha, nKonto));
}

bool czyKontoNajmu(const RowView& konto) {
    return !konto.empty("NAJEM_TYP");
}

bool stoiWKolumnie(const RowView& wpis, int nKolumna) {
    const int nKod = wpis.integer("KSIEGA");
    // A code that the layout lacks is shown as 0 too, yet its entry is in some column.
    return nKolumna == 0 ? nKod == 0 : nKolumna == FunkcjeKsiegowe::kolumnaKsiazki(nKod);
}

}  // namespace

bool KontoKsiegowe::struktura(int nKonto) {
    const Query konto = wierszKonta(nKonto);
    return konto && konto->logical("STRUKTURA");
}

std::string KontoKsiegowe::nazwa(int nKonto) {
    const Query konto = wierszKonta(nKonto);
    return konto ? konto->text("NAZWA") : "";
}

bool KontoKsiegowe::czyWystepujeNajem() {
    return std::ranges::any_of(XQL("FROM KONTA WHERE ROK={1}", RokKsiegowy()), czyKontoNajmu);
}

bool KontoKsiegowe::odpowiada(const RowView& wpis, int nKolumna, int nRejestr, int nTypFaktury) {
    return (Ryczalt() || nKolumna < 0 || stoiWKolumnie(wpis, nKolumna)) &&
           (nRejestr < 0 || wpis.number("REJESTR") == nRejestr) &&
           (nTypFaktury < 0 || wpis.number("TYP_FAKT") == nTypFaktury);
}

bool KontoKsiegowe::najemPrywatny(int nKonto) {
    return maCeche(cechaNajmuPrywatnego, nKonto,
                   [](const RowView& konto) { return konto.optionalLogical("NAJEM_PRYW"); });
}

bool KontoKsiegowe::najem(int nKonto) {
    return maCeche(cechaNajmu, nKonto, czyKontoNajmu);
}

bool KontoKsiegowe::przychodyOKtorychMowaWArt24Ust1Pkt1Lit(int nKonto, std::optional<std::string_view> cLitera) {
    const std::string cPrzepis = cechaArt24(cLitera);
    return maCeche(cPrzepis, nKonto,
                   [&](const RowView& konto) { return occursIn(upper(cPrzepis), upper(konto.text("NAZWA"))); });
}

void KontoKsiegowe::wyczyscNajemPrywatny(int nKonto) {
    wyczyscCeche(cechaNajmuPrywatnego, nKonto);
}

void KontoKsiegowe::wyczyscNajem(int nKonto) {
    wyczyscCeche(cechaNajmu, nKonto);
}

// The letter must be in the same case as when the flag was asked for: "a" and "A" give the same
// answer but are kept under separate keys.
void KontoKsiegowe::wyczyscArt24(int nKonto, std::optional<std::string_view> cLitera) {
    wyczyscCeche(cechaArt24(cLitera), nKonto);
}

}  // namespace vostrel
