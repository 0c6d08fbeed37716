/*
 * Holds the periods of VAT rates and answers which rates apply for a `WyborStawek`. The periods
 * live in class variables, built in at first and replaced by `wczytaj` from the table. `Stawki`
 * picks a period by date, or a country's rates when the transaction type keeps its amounts in a
 * foreign currency. Lists run in a fixed order: transitional copies, the percentages in slot
 * order, exempt, and for domestic periods not subject. Callers get views into this shared state,
 * so they must not keep them across `initClass` or `wczytaj`.
 */
#include "rates/vat_periods.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include "library/class_variables.hpp"
#include "library/vat_rate_keys.hpp"
#include "platform/morwal/dates.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/text.hpp"
#include "rates/eu_vat_rates.hpp"

namespace vostrel {
namespace {

namespace Klucz = KluczStawki;
using Rodzaj = StawkaVAT::Rodzaj;

struct Pozycja {
    std::string_view cPole;
    int nKlucz;
};

// The order counts as well as the names: rates given as bare percentages get their keys by place
// in this array.
constexpr std::array<Pozycja, 5> aPozycje{
    {{"PTU_A", Klucz::A}, {"PTU_B", Klucz::B}, {"PTU_C", Klucz::C}, {"PTU_D", Klucz::D}, {"PTU_E", Klucz::zerowa}}};

struct ParaPrzejsciowa {
    int nKopia;
    int nZrodlo;
};

// This order is also the order of the copies in a period. The zero rate has no transitional key.
constexpr std::array<ParaPrzejsciowa, 4> aStawkaPrzejsciowa{{{Klucz::przejsciowaA, Klucz::A},
                                                             {Klucz::przejsciowaC, Klucz::C},
                                                             {Klucz::przejsciowaB, Klucz::B},
                                                             {Klucz::przejsciowaD, Klucz::D}}};

struct Okres {
    Date dOd;
    bool lPrzejsciowy = false;
    std::vector<StawkaVAT> aStawki;
    std::size_t nKopii = 0;  ///< how many of them, from the first on, are transitional copies
};

StawkaVAT zwykla(int nKlucz, const Decimal& nWartosc, const std::string& cOpis) {
    return {nKlucz, nWartosc, Rodzaj::zwykla, cOpis, cOpis};
}

StawkaVAT zwolniona() {
    return {Klucz::zwolniona, 0, Rodzaj::zwolniona, "Zwolnione", "ZW"};
}

StawkaVAT niePodlega() {
    return {Klucz::niePodlega, 0, Rodzaj::niePodlega, "Nie podlega", "NP"};
}

/// The percentages in slots from A on, and then the exempt rate.
std::vector<StawkaVAT> stawkiZProcentow(std::span<const Decimal> aProcenty) {
    std::vector<StawkaVAT> aStawki;
    // The size before the push is the slot of the next rate, so the first percentage gets key A.
    // `at` throws if there are more percentages than slots.
    for (const Decimal& nProcent : aProcenty)
        aStawki.push_back(zwykla(aPozycje.at(aStawki.size()).nKlucz, nProcent, STRTRIM(nProcent) + "%"));
    aStawki.push_back(zwolniona());
    return aStawki;
}

// Domestic periods add "not subject", which the lists of countries lack.
Okres okresWbudowany(int nOdRoku, const std::array<Decimal, aPozycje.size()>& aProcenty) {
    Okres okres{.dOd = PIERWSZYDZIENROKU(nOdRoku), .aStawki = stawkiZProcentow(aProcenty)};
    okres.aStawki.push_back(niePodlega());
    return okres;
}

std::vector<Okres> StawkiPoczatkowe() {
    return {okresWbudowany(1992, {22, 7, 12, 3, 0}), okresWbudowany(2011, {23, 8, 4, 5, 0})};
}

struct Zmienne {
    static constexpr std::string_view owner = "StawkiVAT";

    std::vector<Okres> aStawki = StawkiPoczatkowe();
    Array aWszystkieStawki = toValue(Klucz::wszystkie).array();
    /// By the place of their percentages in the constant table of countries; each is made on first use.
    std::map<const Decimal*, std::vector<StawkaVAT>> aStawkiKrajow;
};

/// A percentage without the zeros that its field pads it with: "23", "8.5".
std::string StrTrim(const Decimal& nProcent) {
    // 23.00 becomes "23" and 8.50 becomes "8.5". A percentage that still needs two decimals is
    // printed as it came.
    const Decimal nSkrocony = ZAOKRAGLIJ(nProcent, 2).normalized();
    return STRTRIM(nSkrocony.decimals() < 2 ? nSkrocony : nProcent);
}

// The optional note comes from the column with the suffix "_N", such as "PTU_A_N", and follows the
// percentage.
std::string Nazwa(const RowView& wiersz, std::string_view cPole) {
    const std::string cProcent = StrTrim(wiersz.number(cPole)) + "%";
    const std::string cDopisek = wiersz.optionalText(std::string(cPole) + "_N");
    return isBlank(cDopisek) ? cProcent : cProcent + " " + trim(cDopisek);
}

std::vector<StawkaVAT> kopiePrzejsciowe(const Okres& poprzedni) {
    std::vector<StawkaVAT> aKopie;
    for (const auto& [nKopia, nZrodlo] : aStawkaPrzejsciowa) {
        // The search cannot fail, because a period read from the table has an entry for each key
        // in `aPozycje`. It finds the ordinary rate and not an older copy, so copies do not pass
        // on from period to period.
        aKopie.push_back(*std::ranges::find(poprzedni.aStawki, nZrodlo, &StawkaVAT::nKlucz));
        aKopie.back().nKlucz = nKopia;
    }
    return aKopie;
}

Okres okresZWiersza(const RowView& wiersz, const std::vector<Okres>& aWczesniejsze) {
    Okres okres{.dOd = wiersz.date("DATA"), .lPrzejsciowy = wiersz.logical("OKRES_P")};
    // A transitional first row has nothing to copy from: it keeps its flag but has no copies.
    if (okres.lPrzejsciowy && !aWczesniejsze.empty())
        okres.aStawki = kopiePrzejsciowe(aWczesniejsze.back());
    // The count must be taken before the ordinary rates are appended, as `Stawki` skips this many
    // entries when copies are not wanted.
    okres.nKopii = okres.aStawki.size();
    for (const auto& [cPole, nKlucz] : aPozycje)
        okres.aStawki.push_back(zwykla(nKlucz, wiersz.number(cPole), Nazwa(wiersz, cPole)));
    okres.aStawki.push_back(zwolniona());
    okres.aStawki.push_back(niePodlega());
    return okres;
}

/// The last period in loading order that has begun, or else the first.
const Okres& wybranyOkres(const WyborStawek& wybor) {
    const std::vector<Okres>& aOkresy = classVariables<Zmienne>().aStawki;
    const Date dDzien = wybor.dzien();
    // A positive shift counts as 0. With the two built-in periods and a day in 2012, no shift
    // gives the period of 2011 and -1 that of 1992. The number is signed, as a large shift takes
    // it below zero and the loop then does not run.
    const auto nBranych = std::ssize(aOkresy) + std::min(wybor.nPrzesuniecie.value_or(0), 0);
    for (auto i = nBranych; i > 0; --i)
        if (const Okres& okres = aOkresy[static_cast<std::size_t>(i - 1)]; okres.dOd <= dDzien)
            return okres;
    // There is a first period in any case, since both the initial state and `wczytaj` fall back on
    // the built-in ones. It also serves days before its own start.
    return aOkresy.front();
}

std::span<const StawkaVAT> stawkiKraju(std::string_view cKraj, Date dDzien) {
    const std::span<const Decimal> aProcenty = StawkiVAT::procentyKraju(cKraj, dDzien.year(), dDzien.month());
    // The address of the percentages is the key, so months that share a stretch of the table share
    // one list. Adding to a map does not move its other elements, so views handed out earlier stay
    // valid.
    std::vector<StawkaVAT>& aStawki = classVariables<Zmienne>().aStawkiKrajow[aProcenty.data()];
    // A finished list holds at least the exempt rate, so an empty one means that it has not been
    // made yet.
    if (aStawki.empty())
        aStawki = stawkiZProcentow(aProcenty);
    return aStawki;
}

}  // namespace

Date WyborStawek::dzien() const {
    return dData && !dData->empty() ? *dData : today();
}

void StawkiVAT::initClass() {
    // This also drops the rates of countries, which `wczytaj` leaves alone.
    classVariables<Zmienne>() = {};
}

void StawkiVAT::wczytaj() {
    std::vector<Okres> aOkresy;
    // Each row sees the periods before it, as a transitional one copies from its predecessor. The
    // old periods stay in force until the whole table is read, even if reading throws.
    for (const RowView& wiersz : OTWORZZBIOR("STVAT"))
        aOkresy.push_back(okresZWiersza(wiersz, aOkresy));
    classVariables<Zmienne>().aStawki = aOkresy.empty() ? StawkiPoczatkowe() : std::move(aOkresy);
}

Array StawkiVAT::wszystkieStawki() {
    return classVariables<Zmienne>().aWszystkieStawki;
}

std::span<const StawkaVAT> StawkiVAT::Stawki(const WyborStawek& wybor) {
    // For a country's rates the shift and the transitional flag play no part.
    if (wybor.typ && wybor.typ->wartosciDokumentuZapisaneWWalucieObcej())
        return stawkiKraju(wybor.cKraj.value_or(""), wybor.dzien());
    const Okres& okres = wybranyOkres(wybor);
    return std::span(okres.aStawki).subspan(wybor.lPrzejsciowe.value_or(true) ? 0 : okres.nKopii);
}

bool StawkiVAT::okresPrzejsciowy(std::optional<Date> dData, std::optional<int> nPrzesuniecie) {
    return wybranyOkres({dData, nPrzesuniecie}).lPrzejsciowy;
}

}  // namespace vostrel
