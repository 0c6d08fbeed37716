#include "accounting/document_number.hpp"
#include "accounting/field_accessors.hpp"
#include "accounting/flat_rate_codes.hpp"
#include "accounting/ledger_accounts.hpp"
#include "accounting/quarter.hpp"
#include "library/publishing.hpp"

namespace vostrel {
namespace {

/// A kept flag of an account as the host asks for it: one more argument says to forget it, and the answer is then NIL.
template <class... Klucz>
auto odczytLubWyczyszczenie(bool (*odczytaj)(Klucz...), void (*wyczysc)(Klucz...)) {
    return [=](Klucz... klucz, std::optional<bool> lWyczysc) -> std::optional<bool> {
        if (!lWyczysc.value_or(false))
            return odczytaj(klucz...);
        wyczysc(klucz...);
        return std::nullopt;
    };
}

}  // namespace

VOSTREL_FUNCTION(STAWKARYCZALTUBAZADOCOMBO, STAWKARYCZALTUBAZADOCOMBO);
VOSTREL_FUNCTION(STAWKARYCZALTUCOMBODOBAZA, STAWKARYCZALTUCOMBODOBAZA);

VOSTREL_CLASS(KONTOKSIEGOWE, "KontoKsiegowe", c) {
    using namespace KontoKsiegowe;
    c.method("struktura", struktura);
    c.method("nazwa", nazwa);
    c.method("najemPrywatny", odczytLubWyczyszczenie(najemPrywatny, wyczyscNajemPrywatny));
    c.method("najem", odczytLubWyczyszczenie(najem, wyczyscNajem));
    c.method("czyWystepujeNajem", czyWystepujeNajem);
    c.method("przychodyOKtorychMowaWArt24Ust1Pkt1Lit",
             odczytLubWyczyszczenie(przychodyOKtorychMowaWArt24Ust1Pkt1Lit, wyczyscArt24));
}

VOSTREL_CLASS(NUMERDOKUMENTU, "NumerDokumentu", c) {
    c.method("normalizuj", NumerDokumentu::normalizuj);
}

VOSTREL_CLASS(ROZLICZENIEKWARTALNE, "RozliczenieKwartalne", c) {
    using namespace RozliczenieKwartalne;
    c.method("Kwartal", Kwartal);
    c.method("KwartalSlownie", KwartalSlownie);
}

VOSTREL_CLASS(POLE, "Pole", c) {
    using namespace Pole;
    c.method("TYP_FAKT", TYP_FAKT);
    c.method("REJESTR", REJESTR);
    c.method("KURSV", KURSV);
    c.method("TABELAV", TABELAV);
    c.method("TABELA_DV", TABELA_DV);
}

}  // namespace vostrel
