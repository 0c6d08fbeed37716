#include "library/publishing.hpp"
#include "parties/bank.hpp"
#include "parties/cooperating_person.hpp"
#include "parties/derived_accounts.hpp"
#include "parties/iban.hpp"
#include "parties/nip.hpp"
#include "parties/pesel.hpp"
#include "parties/vehicle.hpp"

namespace vostrel {
namespace {

void opublikujRachunek(ClassBuilder& c, RachunekZNip rachunek) {
    using Tekst = std::optional<std::string_view>;
    c.method("generuj", [rachunek](std::string_view cNip) { return rachunek.generuj(cNip); });
    c.method("pobierz", [rachunek](Tekst cZapisany, Tekst cNip) { return rachunek.pobierz(cZapisany, cNip); });
    c.method("doZapisu", [rachunek](Tekst cZapisany, Tekst cNip) { return rachunek.doZapisu(cZapisany, cNip); });
}

}  // namespace

VOSTREL_CLASS(NIP, "NIP", c) {
    using namespace NIP;
    c.method("normalizuj", normalizuj);
    c.method("crc", crc);
    c.method("klucz", klucz);
    c.method("tenSam", tenSam);
}

VOSTREL_CLASS(PESEL, "PESEL", c) {
    using namespace PESEL;
    c.method("normalizuj", normalizuj);
    c.method("data", data);
    c.method("plec", plec);
    c.method("crc", crc);
}

VOSTREL_CLASS(IBAN, "IBAN", c) {
    using namespace IBAN;
    c.method("calculateCRC", calculateCRC);
    c.method("mod", mod);
    c.method("format", format);
    c.method("unformat", unformat);
}

VOSTREL_CLASS(BANK, "Bank", c) {
    c.method("initClass", [] {});  // answers NIL; the table of banks is constant
    c.method("nazwa", Bank::nazwa);
}

VOSTREL_CLASS(MIKRORACHUNEK, "MikroRachunek", c) {
    opublikujRachunek(c, MikroRachunek);
}

VOSTREL_CLASS(NRS, "NRS", c) {
    opublikujRachunek(c, NRS);
}

VOSTREL_CLASS(POJAZD, "Pojazd", c) {
    c.method("rodzaj", Pojazd::rodzaj);
}

VOSTREL_CLASS(OSOBAWSPOLPRACUJACA, "OsobaWspolpracujaca", c) {
    using namespace OsobaWspolpracujaca;
    c.method("toOsobaWspolpracujaca", toOsobaWspolpracujaca);
    c.method("doliczDo", doliczDo);
}

}  // namespace vostrel
