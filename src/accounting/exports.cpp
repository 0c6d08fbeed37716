#include "accounting/field_accessors.hpp"
#include "library/publishing.hpp"

namespace vostrel {

VOSTREL_CLASS(POLE, "Pole", c) {
    using namespace Pole;
    c.method("TYP_FAKT", TYP_FAKT);
    c.method("REJESTR", REJESTR);
    c.method("KURSV", KURSV);
    c.method("TABELAV", TABELAV);
    c.method("TABELA_DV", TABELA_DV);
}

}  // namespace vostrel
