/*
 * Publishes the firm's settings to the host under fixed names and answers the questions about
 * single months. The host and the C++ code reach the settings through the same function, oFirma().
 */
#include "platform/application/firm.hpp"

#include <algorithm>

#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

bool isMarked(const Array& months, int month) {
    // Months count from 1, and the range is tested before the element is read. With twelve
    // entries, months 0 and 13 give false, as does any month for an empty array. The signed month
    // and the unsigned size are compared with std::cmp_less_equal, which avoids a sign conversion.
    return month >= 1 && std::cmp_less_equal(month, months.size()) && months.at(month) == "T";
}

// The quoted names are what the host uses, so renaming a C++ member must leave its text unchanged.
void defineFirm(ClassBuilder& c) {
    c.constructor<Firma>();
    c.method("PobierzRodzajPKPiR", &Firma::PobierzRodzajPKPiR);
    c.method("CzyWVAT", &Firma::CzyWVAT);
    c.method("CzyWVATWogole", &Firma::CzyWVATWogole);
    // One host method covers both overloads: without a month it asks whether any month is
    // suspended. The lambda makes the choice at run time from the optional argument.
    c.instanceMethod("zawieszona", [](Self<Firma> firm, std::optional<int> month) {
        return month ? firm->zawieszona(*month) : firm->zawieszona();
    });
    c.variable("pkpir", &Firma::pkpir);
    c.variable("ryczalt", &Firma::ryczalt);
    c.variable("kartaPodatkowa", &Firma::kartaPodatkowa);
    c.variable("powrotNaPkpir", &Firma::powrotNaPkpir);
    c.variable("ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego", &Firma::ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego);
    c.variable("rodzajPKPiR", &Firma::rodzajPKPiR);
    c.variable("aWspolnik", &Firma::aWspolnik);
    c.variable("IloscWspolnikow", &Firma::IloscWspolnikow);
    c.variable("zawieszoneMiesiace", &Firma::zawieszoneMiesiace);
    c.variable("vat", &Firma::vat);
    c.variable("vatPodlegaRozrachunkowi", &Firma::vatPodlegaRozrachunkowi);
    c.variable("vatPodlegaRozrachunkowiDoDnia", &Firma::vatPodlegaRozrachunkowiDoDnia);
    c.variable("MetodaKasowa", &Firma::MetodaKasowa);
    c.variable("MetodaKasowaNaPodstawieRozrachunkow", &Firma::MetodaKasowaNaPodstawieRozrachunkow);
    c.variable("dataUzyskaniaPrzychodu", &Firma::dataUzyskaniaPrzychodu);
    c.variable("dataSprzedazy", &Firma::dataSprzedazy);
    c.variable("KPiRwedlugDatyDokumentu", &Firma::KPiRwedlugDatyDokumentu);
    c.variable("KPiRwedlugDatyDokumentuWczesniej", &Firma::KPiRwedlugDatyDokumentuWczesniej);
    c.variable("ksiegowanieAutomatyczne", &Firma::ksiegowanieAutomatyczne);
    c.variable("rozrachunkiAutomatyczne", &Firma::rozrachunkiAutomatyczne);
    c.variable("KsiegujPrzyUzyciuSchematowKsiegowych", &Firma::KsiegujPrzyUzyciuSchematowKsiegowych);
    c.variable("nSposobKsiegowaniaFakturyZMagazynu", &Firma::nSposobKsiegowaniaFakturyZMagazynu);
    c.variable("gospodarkaMagazynowa", &Firma::gospodarkaMagazynowa);
    c.variable("SprzedazWedlugOstatniejCenyKontrahenta", &Firma::SprzedazWedlugOstatniejCenyKontrahenta);
    c.variable("drukujRabat", &Firma::drukujRabat);
    c.variable("drukujRabatNiezerowy", &Firma::drukujRabatNiezerowy);
    c.variable("srodkiTrwaleWPoprzednichLatach", &Firma::srodkiTrwaleWPoprzednichLatach);
    c.variable("srodkiTrwaleWOstatnimRokuWystepowaniaZlikwidowane",
               &Firma::srodkiTrwaleWOstatnimRokuWystepowaniaZlikwidowane);
    c.variable("srodkiTrwaleWNastepnychLatach", &Firma::srodkiTrwaleWNastepnychLatach);
}

// Constructing this object is what hands over the definitions; no other code here refers to it.
const Module exports([](Module& m) {
    m.defineClass("Firma", defineFirm);
    m.variable("oFirma", oFirma);
});

}  // namespace

bool Firma::zawieszona(int nMiesiac) const {
    // This array lists the suspended months themselves, unlike the cash-method arrays, which are
    // indexed by month. With 3 and 4 in it, month 4 gives true and month 5 false; a repeated entry
    // changes nothing.
    return std::ranges::count(zawieszoneMiesiace, Value(nMiesiac)) > 0;
}

bool Firma::czyMetodaKasowa(int nMiesiac) const {
    return isMarked(MetodaKasowa, nMiesiac);
}

bool Firma::czyMetodaKasowaNaPodstawieRozrachunkow(int nMiesiac) const {
    return isMarked(MetodaKasowaNaPodstawieRozrachunkow, nMiesiac);
}

Firma& oFirma() {
    // Returned by reference, so an assignment through it changes the stored settings and not a
    // copy. The tax form of a partner, for example, follows such a change on the next call.
    return Runtime::state<Firma>();
}

}  // namespace vostrel
