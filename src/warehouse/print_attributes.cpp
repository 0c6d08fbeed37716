/*
 * Answers separate questions about a sales document for printing: its captions, its kind, its
 * discounts and the codes of its lines. Some functions work on a header row they are given; others
 * take a document key and read the header from OBROTYD or the lines from OBROTYT. They keep no
 * state between calls, but the original and copy caption also sets the caller's number of copies.
 */
#include "warehouse/print_attributes.hpp"

#include <algorithm>

#include "library/document_symbols.hpp"
#include "library/transaction_type.hpp"
#include "platform/application/firm.hpp"
#include "platform/application/options.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/runtime.hpp"
#include "warehouse/document_values.hpp"
#include "warehouse/item.hpp"
#include "warehouse/transaction_types.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

// The comparison includes the limit, so a document of exactly 450 still qualifies.
constexpr Decimal limitFakturyUproszczonej = 450;
constexpr Decimal stawkaFunduszuPromocji = 0.001_dec;

// The caption modes of the print settings. Any other asks for both captions.
constexpr int tylkoOryginal = 2;
constexpr int tylkoKopia = 3;
constexpr int bezNapisu = 4;

bool maRabat(const KluczMagazynowy& dokument) {
    return std::ranges::any_of(dokument.wiersze("OBROTYT"),
                               [](const RowView& pozycja) { return !pozycja.empty("RABAT"); });
}

// Goes from the correction's header to the key of the document it corrects, and checks the lines
// of that one. Without a header the answer is no.
bool korygowanyMaRabat(const KluczMagazynowy& dokument) {
    const Query naglowek = dokument.wiersze("OBROTYD");
    return naglowek && maRabat(KluczMagazynowy::korygowanyPrzez(*naglowek));
}

/// The line's own marking, else that of its goods; 0 for none.
int numerGTU(const RowView& pozycja) {
    if (const int nWlasny = pozycja.integer("GTU"); nWlasny != 0)
        return nWlasny;
    const Query towar = KluczTowaru::zWiersza(pozycja).kartoteka();
    return towar ? towar->integer("GTU") : 0;
}

}  // namespace

std::string typDokumentu(const RowView& naglowek) {
    std::string cSymbol = naglowek.trimmed("SYMBOL");
    // The order of these tests decides the caption. A margin invoice comes before all other kinds,
    // and a document flagged both LFAKT and LPARA keeps its symbol instead of becoming "PF" or
    // "PA".
    if (fakturaMarza(naglowek))
        return cSymbol + " Marża";
    // This compares the untrimmed field, so the blank after "WZ" is part of the match.
    if (naglowek.text("SYMBOL") == "WZ " && naglowek.logical("ZREALIZ"))
        return "WZ-";
    if (naglowek.logical("LFAKT"))
        return cSymbol;
    if (naglowek.logical("LPARA"))
        return naglowek.logical("LFISK") ? "PF" : "PA";
    return samofakturowanie(naglowek) ? "SF" : cSymbol;
}

bool fakturaMarza(const RowView& naglowek) {
    return !naglowek.empty("FAKTURAT");
}

bool korekta(std::string_view cSymbol) {
    return cSymbol.starts_with('K');
}

bool fakturaKoncowa(const KluczMagazynowy& klucz) {
    const KeptArea obszar;
    // An advance payment document is not itself a final invoice, even if its lines hold the
    // advance payment item.
    if (Symbole::zaliczkowe.zawiera(klucz.cSymbol))
        return false;

    const Array aZaliczka = classObject("KartotekaTowarowSpecjalnych").send("pobierz", "Zaliczka", false).array();
    const Value& cMagazyn = aZaliczka.at(1);
    const Value& cIndeks = aZaliczka.at(2);
    // Without both parts of the item's key there is nothing to look for, and blank parts could
    // match lines with blank fields.
    if (cMagazyn.empty() || cIndeks.empty())
        return false;
    return std::ranges::any_of(klucz.wiersze("OBROTYT"), [&](const RowView& pozycja) {
        return pozycja.value("MAGAZYN") == cMagazyn && pozycja.value("INDEX") == cIndeks;
    });
}

bool fakturaUproszczona(const KluczMagazynowy& dokument) {
    const Query paragon = dokument.wiersze("OBROTYD");
    return paragon && paragon->logical("LPARA") && paragon->logical("LFISK") && !paragon->empty("NIP") &&
           !paragon->empty("DATA_FAKT") && paragon->number("WARTOSC_F") <= limitFakturyUproszczonej &&
           paragon->number("TYP_FAKT") == KodTransakcji::krajowa;
}

Decimal funduszPromocji(const KluczMagazynowy& faktura, const std::optional<Decimal>& nStawka) {
    if (!Symbole::fakturRolnika.zawiera(faktura.cSymbol))
        return 0;
    // The rate is a fraction, not a per cent: a net value of 2400 at 0.001 gives 2.4, rounded to
    // 2.
    return ZAOKRAGLIJ(wartoscDokumentuNetto(faktura).number() * nStawka.value_or(stawkaFunduszuPromocji), 0);
}

std::string oryginalKopia(std::optional<Decimal>& nKopie) {
    // Set before the first return, so the caller gets a number of copies in each mode.
    nKopie = nKopie.value_or(1);
    const Decimal nTryb = MagDrukUstawieniaBiezace().DrukowanaFakturaOryginalKopia.number();
    if (nTryb == bezNapisu)
        return "";
    if (nTryb == tylkoKopia)
        return "Kopia";
    // When both captions are wanted, 3 copies give "Oryginał" and stay 3, while 1 copy gets the
    // joint caption.
    if (nTryb == tylkoOryginal || *nKopie > 1)
        return "Oryginał";
    nKopie = 1;
    return "Oryginał/Kopia";
}

bool drukujInformacjeORabacie(const KluczMagazynowy& klucz) {
    // The lines are read only if discounts are switched on and also limited to documents that have
    // one; otherwise the firm's switch is the answer.
    if (!oFirma().drukujRabat || !oFirma().drukujRabatNiezerowy.logical())
        return oFirma().drukujRabat;
    // A correction may carry no discount while the document it corrects does, so that one is
    // checked as well.
    return maRabat(klucz) || (korekta(klucz.cSymbol) && korygowanyMaRabat(klucz));
}

std::vector<std::string> GTU(const KluczMagazynowy& dokument) {
    std::vector<std::string> aKody;
    for (const RowView& pozycja : dokument.wiersze("OBROTYT")) {
        const int nNumer = numerGTU(pozycja);
        const std::string cKod = "GTU_" + zeroPadded(nNumer, 2);
        // Lines marked 7, 0, 1 and 7 give "GTU_07" and "GTU_01".
        if (nNumer != 0 && std::ranges::find(aKody, cKod) == aKody.end())
            aKody.push_back(cKod);
    }
    return aKody;
}

std::string przedstawicielHandlowy(std::string_view cKod) {
    const Query osoba = XQL("FROM PRZEDHAN WHERE PRZED_HAND={1}", cKod);
    return osoba ? osoba->trimmed("NAZWISKO") + ' ' + osoba->trimmed("IMIE") : std::string(cKod);
}

}  // namespace vostrel::FunkcjeMagazynu
