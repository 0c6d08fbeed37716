/*
 * Keeps the application's plain variables in one struct held by the runtime, and gives each an
 * accessor that returns a reference. The same accessors are registered as host variables, so an
 * assignment in the rules or in the host changes the same field. A new variable needs a field with
 * its starting value, an accessor, its declaration and a line in the module.
 */
#include "platform/application/variables.hpp"

#include "platform/runtime/clock.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

struct Variables {
    // Taken from the clock once, when the struct is made. It does not move on by itself at the
    // turn of a month; someone has to assign it.
    int MiesiacKsiegowy = today().month();
    // The order is the calendar's and must stay so, since a month's number serves as the position,
    // counted from 1: month 3 is "Marzec".
    Array MiesiacE{"Styczeń", "Luty",     "Marzec",   "Kwiecień",    "Maj",      "Czerwiec",
                   "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
    bool Ryczalt = false;
    bool CzyOdliczacKwoteWolna = true;
    // Starting precision: two decimals for unit prices, three for quantities and two for margin
    // percentages.
    int MagazynIMPP = 2;
    int IloscIMPP = 3;
    int MarzaIMPP = 2;
    bool CenyBrutto = false;
    std::string cDomyslnyMagazyn;
    std::string cDomyslnyMagazynNazwa;
    int nDomyslnyMagazynTyp = 0;
    std::string cKontrahentIncydentalny;
    std::string cKontrahentAnonimowy;
    std::string cKontrahentBrak;
    // Held as Value, not int, so the host may put an identifier of another type in place of these
    // numbers.
    Value IkonaKSeF = 101;
    Value IkonaKSeFOffline = 102;
    Value IkonaZalacznika = 103;
    Value IkonaBrak = 0;
};

// The one way to the fields. The struct is made with the defaults above, and the accessors below
// refer into it.
Variables& variables() {
    return Runtime::state<Variables>();
}

// The accessors are passed, not the values, so registering a variable takes no copy of its
// starting value.
const Module exports([](Module& m) {
    m.variable("MiesiacKsiegowy", MiesiacKsiegowy);
    m.variable("MiesiacE", MiesiacE);
    m.variable("Ryczalt", Ryczalt);
    m.variable("CzyOdliczacKwoteWolna", CzyOdliczacKwoteWolna);
    m.variable("MagazynIMPP", MagazynIMPP);
    m.variable("IloscIMPP", IloscIMPP);
    m.variable("MarzaIMPP", MarzaIMPP);
    m.variable("CenyBrutto", CenyBrutto);
    m.variable("cDomyslnyMagazyn", cDomyslnyMagazyn);
    m.variable("cDomyslnyMagazynNazwa", cDomyslnyMagazynNazwa);
    m.variable("nDomyslnyMagazynTyp", nDomyslnyMagazynTyp);
    m.variable("cKontrahentIncydentalny", cKontrahentIncydentalny);
    m.variable("cKontrahentAnonimowy", cKontrahentAnonimowy);
    m.variable("cKontrahentBrak", cKontrahentBrak);
    m.variable("IkonaKSeF", IkonaKSeF);
    m.variable("IkonaKSeFOffline", IkonaKSeFOffline);
    m.variable("IkonaZalacznika", IkonaZalacznika);
    m.variable("IkonaBrak", IkonaBrak);
});

}  // namespace

// clang-format off
int& MiesiacKsiegowy() { return variables().MiesiacKsiegowy; }
// A caller can change the names in place, and every later reader sees the change.
Array& MiesiacE() { return variables().MiesiacE; }
bool& Ryczalt() { return variables().Ryczalt; }
bool& CzyOdliczacKwoteWolna() { return variables().CzyOdliczacKwoteWolna; }
int& MagazynIMPP() { return variables().MagazynIMPP; }
int& IloscIMPP() { return variables().IloscIMPP; }
int& MarzaIMPP() { return variables().MarzaIMPP; }
bool& CenyBrutto() { return variables().CenyBrutto; }
std::string& cDomyslnyMagazyn() { return variables().cDomyslnyMagazyn; }
std::string& cDomyslnyMagazynNazwa() { return variables().cDomyslnyMagazynNazwa; }
int& nDomyslnyMagazynTyp() { return variables().nDomyslnyMagazynTyp; }
std::string& cKontrahentIncydentalny() { return variables().cKontrahentIncydentalny; }
std::string& cKontrahentAnonimowy() { return variables().cKontrahentAnonimowy; }
std::string& cKontrahentBrak() { return variables().cKontrahentBrak; }
Value& IkonaKSeF() { return variables().IkonaKSeF; }
Value& IkonaKSeFOffline() { return variables().IkonaKSeFOffline; }
Value& IkonaZalacznika() { return variables().IkonaZalacznika; }
Value& IkonaBrak() { return variables().IkonaBrak; }
// clang-format on

}  // namespace vostrel
