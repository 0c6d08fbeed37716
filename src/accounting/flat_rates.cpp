/*
 * Turns the numbered rate columns of a year's row into an array, a list for the host, an entry's
 * amount at a rate or a printed percentage. Rates for a firm that keeps no revenue register are
 * replaced by zeros after the choice is made here, not in the table. Positions run from 1 without
 * a gap, so the conversions in the codes header stand between them and the codes in entries.
 */
#include "accounting/flat_rates.hpp"

#include <algorithm>
#include <array>

#include "accounting/book_value.hpp"
#include "accounting/flat_rate_codes.hpp"
#include "library/defaults.hpp"
#include "platform/application/firm.hpp"
#include "platform/application/variables.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/table_context.hpp"

namespace vostrel {
namespace {

using StawkaRyczaltu::liczbaStawek;
using Stawki = std::array<Decimal, liczbaStawek>;

bool prowadziEwidencjePrzychodow() {
    return Ryczalt() || oFirma().ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego;
}

Query wierszRoku(int nRok, std::string_view cKontekst = {}) {
    if (isBlank(cKontekst) || cKontekst == "ROK")
        return XQL("FROM ROK WHERE ROK_KS={1}", nRok);
    return KontekstZbioru::otworz(cKontekst, nRok);
}

/// Written as the host writes a rate, with one decimal.
Stawki bezStawek() {
    Stawki aStawki;
    aStawki.fill(0.0_dec);
    return aStawki;
}

Stawki zapisaneStawki(int nRok, std::string_view cKontekst = {}) {
    Stawki aStawki = bezStawek();
    // Without a row for the year the zeros from `bezStawek` stay, so callers get nine rates either
    // way.
    if (const Query rok = wierszRoku(nRok, cKontekst)) {
        int nPozycja = 0;
        for (Decimal& nStawka : aStawki)
            nStawka = rok->number("STAWKAR" + STRTRIM(++nPozycja));
    }
    return aStawki;
}

}  // namespace

int POBIERZSTAWKI(Value& aStawki, std::optional<std::string_view> cKontekst, std::optional<int> nRok) {
    const Stawki aRoku =
        prowadziEwidencjePrzychodow() ? zapisaneStawki(lubRokKsiegowy(nRok), cKontekst.value_or("")) : bezStawek();
    aStawki = toValue(aRoku);
    // With three rates set, six are zero, and 9 - 6 gives 3.
    return liczbaStawek - static_cast<int>(std::ranges::count(aRoku, Decimal()));
}

Array POBIERZSTRUKTURERYCZALTU() {
    Array aStruktura;
    if (const Query rok = wierszRoku(RokKsiegowy()))
        for (int nPozycja = 1; nPozycja <= liczbaStawek; ++nPozycja)
            for (const std::string& cPole : {"STAWKAR" + STRTRIM(nPozycja), "SUMAR" + STRTRIM(nPozycja)})
                aStruktura.add(Array{cPole, rok->number(cPole)});
    return aStruktura;
}

Decimal KWOTAPRZYCHODUOPODATKOWAWGSTAWKI(const RowView& wpis, const Decimal& nStawka) {
    int nPozycja = 0;
    for (const Decimal& nZapisana : zapisaneStawki(RokKsiegowy())) {
        ++nPozycja;
        const Decimal nObowiazujaca = prowadziEwidencjePrzychodow() ? nZapisana : 0;
        // A position with no stored rate is skipped, so asking for 0 does not match the unused
        // ones. Where the firm keeps no register the rate in force is 0, so only 0 matches, at the
        // first position with a stored rate. A match at position 5 reads the book value of code 6.
        if (!nZapisana.isZero() && nObowiazujaca == nStawka)
            return FunkcjeKsiegowe::wartoscKsiegowa(wpis, STAWKARYCZALTUCOMBODOBAZA(nPozycja));
    }
    return 0.0_dec;
}

std::string STAWKARYCZALTUFORMATUJ(int nKod, Value& aStawki) {
    if (aStawki.empty())
        POBIERZSTAWKI(aStawki);
    const int nPozycja = STAWKARYCZALTUBAZADOCOMBO(nKod);
    // Code 5 maps to position 10, past the nine rates, and gives empty text; code 6 maps to
    // position 5.
    if (std::cmp_greater(nPozycja, aStawki.array().size()))
        return "";
    return STRTRIM(aStawki.array().at(nPozycja).number(), {}, 1) + '%';
}

}  // namespace vostrel
