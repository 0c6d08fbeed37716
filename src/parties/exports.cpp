#include "library/publishing.hpp"
#include "parties/bank.hpp"
#include "parties/iban.hpp"
#include "parties/nip.hpp"
#include "parties/pesel.hpp"

namespace vostrel {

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

}  // namespace vostrel
