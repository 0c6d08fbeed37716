/*
 * Finds documents from a number given as text. For warehouse documents the text is tried as an
 * invoice number in several spellings and then as a document key, and the hits of both are
 * gathered without repeats. One template serves both forms of answer, since the caller's function
 * shapes each header before hits are compared. Accounting entries are sought in both entry tables
 * of the accounting year, by the number as given and, if that finds nothing, with symbols put
 * before it.
 */
#include "warehouse/document_search.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "library/document_keys.hpp"
#include "library/document_symbols.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

/// An invoice number may be stored with its counter aligned to the right.
constexpr int najwiekszeWciecie = 4;
// The mode that answers with document keys. Any other mode, or none, answers with record numbers.
constexpr int trybKluczy = 1;

// The comparison covers the table and the inherited key, so a header found by two routes counts
// once. `asArray` puts the table before the key.
struct ZnalezionyKlucz : KluczMagazynowy {
    std::string cTabela = "OBROTYD";

    static constexpr std::tuple asArray{&ZnalezionyKlucz::cTabela, &ZnalezionyKlucz::nRok, &ZnalezionyKlucz::cSymbol,
                                        &ZnalezionyKlucz::nMiesiac, &ZnalezionyKlucz::nNumer};

    bool operator==(const ZnalezionyKlucz&) const = default;
};

template <class Znaleziony>
void dodajRaz(std::vector<Znaleziony>& aZnalezione, Znaleziony nowy) {
    if (std::ranges::find(aZnalezione, nowy) == aZnalezione.end())
        aZnalezione.push_back(std::move(nowy));
}

/// Every way in which the invoice that the text names may have its number stored.
std::vector<std::string> numeryFaktury(std::string_view cTekst) {
    // If `FA` is among the symbols, "FA 12/2024" gives "FA 12/2024" and "12/2024", each with four
    // blanks before it down to none: ten spellings. The symbol is compared without its trailing
    // blanks, so "FA12/2024" is split as well.
    std::vector aNumery{trim(cTekst)};
    for (std::string_view cSymbol : Symbole::przedNumeremFaktury.symbole())
        if (cSymbol = withoutTrailingBlanks(cSymbol); cTekst.starts_with(cSymbol))
            aNumery.push_back(trim(cTekst.substr(cSymbol.size())));
    // A blank number would name every document that has no invoice.
    std::erase(aNumery, "");

    std::vector<std::string> aZapisy;
    for (const std::string& cNumer : aNumery)
        for (int nWciecie = najwiekszeWciecie; nWciecie >= 0; --nWciecie)
            aZapisy.push_back(padRight("", nWciecie) + cNumer);
    return aZapisy;
}

/// Nothing for a text that is no number, or one that no key can hold.
std::optional<int> czescKlucza(std::string_view cTekst) {
    // "7.5" is refused as not whole and "2147483648" as too large. The size has to be tested
    // before `toInt`.
    const auto nLiczba = ISVALIDNUMBER(cTekst) ? Decimal::parse(trim(cTekst)) : std::nullopt;
    if (!nLiczba || !nLiczba->isWhole() || abs(*nLiczba) > std::numeric_limits<int>::max())
        return std::nullopt;
    return nLiczba->toInt();
}

/// Takes off the text what stands before a separator, and the separator. Nothing when it has none.
std::optional<std::string_view> odetnijDo(char cSeparator, std::string_view& cTekst) {
    const std::size_t nMiejsce = cTekst.find(cSeparator);
    if (nMiejsce == std::string_view::npos)
        return std::nullopt;
    // `exchange` stores the rest in `cTekst` and returns the old view, from which the front part
    // is cut. "7/03/2024" answers "7" and leaves "03/2024". Both are views into the caller's text,
    // which must outlive them.
    return std::exchange(cTekst, cTekst.substr(nMiejsce + 1)).substr(0, nMiejsce);
}

/// Reads "WZ 7/03/2024" or "PZ 5/2024". A blank ends the year.
std::optional<KluczMagazynowy> czytajKlucz(std::string_view cTekst) {
    // Each step shortens `cTekst`, so the order of these lines matters. "WZ 7/03/2024" gives WZ,
    // 7, 3 and 2024. In "PZ 5/2024" no slash is left after the 5, so the month becomes 0 and
    // "2024" is still there for the year.
    const auto cSymbol = odetnijDo(' ', cTekst);
    const auto nNumer = czescKlucza(odetnijDo('/', cTekst).value_or(""));
    const auto nMiesiac = czescKlucza(odetnijDo('/', cTekst).value_or("0"));
    const auto nRok = czescKlucza(cTekst.substr(0, cTekst.find(' ')));
    if (!cSymbol || !nNumer || !nMiesiac || !nRok)
        return std::nullopt;
    return KluczMagazynowy{*nRok, std::string(*cSymbol), *nMiesiac, *nNumer};
}

/// `opisz` gives what is answered for a header.
template <class Znaleziony>
std::vector<Znaleziony> wyszukajDokumenty(std::string_view cNumer, std::string_view cSymbole, bool lKluczInnegoRoku,
                                          Znaleziony (*opisz)(const RowView&)) {
    const auto przyjmowany = [&](std::string_view cSymbol) { return isBlank(cSymbole) || occursIn(cSymbol, cSymbole); };
    std::vector<Znaleziony> aDokumenty;
    // Several spellings may lead to the same header, hence `dodajRaz`. The `FP ` exclusion applies
    // to this search by invoice number only, not to the one by key below.
    for (const std::string& cFaktura : numeryFaktury(cNumer))
        for (const RowView& naglowek : XQL("FROM OBROTYD WHERE FAKTURA={1}", cFaktura))
            if (naglowek.text("SYMBOL") != "FP " && przyjmowany(naglowek.text("SYMBOL")))
                dodajRaz(aDokumenty, opisz(naglowek));

    const auto klucz = czytajKlucz(cNumer);
    if (klucz && przyjmowany(klucz->cSymbol) && (lKluczInnegoRoku || klucz->nRok == RokKsiegowy()))
        if (const Query naglowek = klucz->wiersze("OBROTYD"))
            dodajRaz(aDokumenty, opisz(*naglowek));
    return aDokumenty;
}

// An empty date accepts entries of any day. The table is stored with the record number, so equal
// numbers in the two tables stay two separate hits.
void dodajWpisy(std::vector<ZnalezionyWiersz>& aWpisy, std::string_view cNumer, Date dData) {
    for (const std::string cTabela : {"DZIENNIK", "WPISY"})
        for (const RowView& wpis : XQL("FROM " + cTabela + " WHERE ROK={1} AND NUMER_DOK={2}", RokKsiegowy(), cNumer))
            if (dData.empty() || wpis.date("DATA") == dData)
                dodajRaz(aWpisy, {cTabela, wpis.recordNumber()});
}

}  // namespace

std::vector<ZnalezionyWiersz> wyszukajDokumentMagazynowy(std::string_view cNumer, std::string_view cSymbole) {
    // The lambda must capture nothing: `+` turns it into a plain function pointer, from which the
    // template deduces the type of the answer.
    const auto opisz = [](const RowView& naglowek) { return ZnalezionyWiersz{"OBROTYD", naglowek.recordNumber()}; };
    // The number of a record in another year's file would name an unrelated document in this year's.
    return wyszukajDokumenty(cNumer, cSymbole, XDLISSQLTABLE("OBROTYD"), +opisz);
}

Value wyszukajDokumentMagazynowyWTrybie(std::string_view cNumer, std::optional<std::string_view> cSymbole,
                                        std::optional<int> nTryb) {
    if (nTryb != trybKluczy)
        return toValue(wyszukajDokumentMagazynowy(cNumer, cSymbole.value_or("")));
    // A key carries its own year, so documents of other years can be answered here.
    const auto opisz = [](const RowView& naglowek) { return ZnalezionyKlucz{KluczMagazynowy::zWiersza(naglowek)}; };
    return toValue(wyszukajDokumenty(cNumer, cSymbole.value_or(""), true, +opisz));
}

std::vector<ZnalezionyWiersz> wyszukajDokumentKsiegowy(std::string_view cNumer, std::optional<Date> dData,
                                                       std::optional<bool> lBezPrefiksu) {
    std::vector<ZnalezionyWiersz> aWpisy;
    dodajWpisy(aWpisy, cNumer, dData.value_or(Date()));
    // Symbols are tried only when the plain number finds nothing, so a direct hit is never mixed
    // with prefixed ones.
    if (!aWpisy.empty() || lBezPrefiksu.value_or(false))
        return aWpisy;
    // For a symbol `FA` and the number "12", both "FA12" and "FA 12" are looked up.
    for (const std::string_view cSymbol : Symbole::przedNumeremWpisu.symbole())
        for (const char* cOdstep : {"", " "})
            dodajWpisy(aWpisy, std::string(withoutTrailingBlanks(cSymbol)).append(cOdstep).append(cNumer),
                       dData.value_or(Date()));
    return aWpisy;
}

}  // namespace vostrel::FunkcjeMagazynu
