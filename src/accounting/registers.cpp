/*
 * Holds the state of the registers and interprets register numbers. The predicates sort a value
 * into three kinds, all for a non-number, none for 0 and one register for other numbers, and the
 * functions that make texts or resolve a number build on them. Names and defaults come from the
 * EWID table, while EwidencjeAktywne decides whether the table is offered as choices at all.
 */
#include "accounting/registers.hpp"

#include <algorithm>

#include "library/class_variables.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::Ewidencje {
namespace {

constexpr int cyfryKrotkiegoNumeru = 3;

std::string numerZOpisem(const Decimal& nNumer, std::string_view cOpis) {
    return STRTRIM(nNumer) + " - " + trim(cOpis);
}

std::string opisEwidencji(const Decimal& nNumer) {
    // The description of the current register is already in the class variables and needs no
    // query. A number that is not in the table gets a placeholder text.
    if (nNumer == zmienne().NumerEwidencji)
        return zmienne().OpisEwidencji;
    const Query ewidencja = XQL("FROM EWID WHERE NR_EWID={1}", nNumer);
    return ewidencja ? ewidencja->text("OPIS") : "<Nieznana ewidencja>";
}

}  // namespace

Zmienne& zmienne() {
    return classVariables<Zmienne>();
}

void InitClass() {
    zmienne() = {};
}

std::string Pozycja::tekst() const {
    return CzyEwidencja(nNumer) ? numerZOpisem(nNumer, cOpis) : cOpis;
}

std::vector<Pozycja> OdczytajEwidencje(std::optional<bool> lBrak, std::optional<bool> lWszystkie) {
    // The single choice has number 0 for new entries but NIL for lists, so picking it still shows
    // everything.
    if (!zmienne().EwidencjeAktywne)
        return {{.xPokazywana = WszystkieEwidencje(), .cOpis = "<Brak ewidencji/Wszystkie ewidencje>"}};

    std::vector<Pozycja> aPozycje;
    if (lBrak.value_or(false)) {
        // A default Pozycja already means none in both numbers. The choice of all changes only the
        // shown one, so new entries then get no register.
        aPozycje.push_back({.cOpis = std::string(cOpisBraku)});
        if (lWszystkie.value_or(false))
            aPozycje.push_back({.xPokazywana = WszystkieEwidencje(), .cOpis = std::string(cOpisWszystkich)});
    }
    for (const RowView& ewidencja : OTWORZZBIOR("EWID")) {
        const int nNumer = ewidencja.integer("NR_EWID");
        aPozycje.push_back({nNumer, nNumer, ewidencja.logical("DOMYSLNA"), ewidencja.text("OPIS")});
    }
    return aPozycje;
}

int DomyslnaEwidencja() {
    for (const RowView& ewidencja : OTWORZZBIOR("EWID"))
        if (ewidencja.logical("DOMYSLNA"))
            return ewidencja.integer("NR_EWID");
    return BrakEwidencji();
}

bool CzyEwidencja(const Value& xNumer) {
    return !CzyWszystkieEwidencje(xNumer) && !CzyBrakEwidencji(xNumer);
}

bool CzyBrakEwidencji(const Value& xNumer) {
    return xNumer == BrakEwidencji();
}

bool CzyWszystkieEwidencje(const Value& xNumer) {
    return !xNumer.isNumber();
}

bool CzyZgadzaSieEwidencja(const Value& xPokazywana, const Value& xNumer) {
    // A shown 0 is not all: it matches just the entries without a register.
    return CzyWszystkieEwidencje(xPokazywana) || xNumer == xPokazywana;
}

bool CzyPowinienPokazacNumer(const Value& xNumer) {
    return zmienne().EwidencjeAktywne && !CzyWszystkieEwidencje(xNumer);
}

int FaktycznyNumerEwidencji(const Value& xNumer) {
    // NIL means "left out" here, not all. With NumerEwidencji at 2, NIL gives 2, while a text
    // gives 0 and so does -1, which std::max raises.
    const Value xFaktyczny = xNumer.isNil() ? zmienne().NumerEwidencji : xNumer;
    return CzyEwidencja(xFaktyczny) ? std::max(xFaktyczny.integer(), BrakEwidencji()) : BrakEwidencji();
}

std::string PelenNumer(const Value& xNumer) {
    if (CzyEwidencja(xNumer))
        return numerZOpisem(xNumer.number(), opisEwidencji(xNumer.number()));
    return std::string(CzyBrakEwidencji(xNumer) ? cOpisBraku : cOpisWszystkich);
}

std::string KrotkiNumer(const Value& xNumer) {
    // Number 0 passes this test, as it is a number, and is padded like a register.
    return CzyPowinienPokazacNumer(xNumer) ? zeroPadded(xNumer.number(), cyfryKrotkiegoNumeru) : "";
}

}  // namespace vostrel::Ewidencje
