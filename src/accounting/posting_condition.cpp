#include "accounting/posting_condition.hpp"

#include <ranges>

#include "platform/morwal/dictionary.hpp"
#include "platform/morwal/messages.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/runtime/expression.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/diagnostics.hpp"

namespace vostrel::KsiegowanieAutomatyczne {
namespace {

constexpr std::string_view cZnacznik = "KLIENT:";

/// The contractor's field whose name begins the text: of `NIP` and `NIP_KOD` the longer. Null when none does.
const Field* poleNaPoczatku(std::string_view cTekst) {
    const Field* najdluzsze = nullptr;
    for (const Field& pole : XDLTABLE("KLIENT").layout)
        if (cTekst.starts_with(pole.name) && (najdluzsze == nullptr || pole.name.size() > najdluzsze->name.size()))
            najdluzsze = &pole;
    return najdluzsze;
}

Value wartoscPola(const Row& klient, const Field& pole) {
    const Value xZapisana = klient.has(pole.name) ? klient.value(pole.name) : Value();
    const Value xWartosc = xZapisana.isNil() ? pole.blank() : xZapisana;
    return pole.type == FieldType::text ? trim(xWartosc.text()) : xWartosc;
}

/// What is put in is never searched again, so no contractor's name can change what the condition does.
std::string zDanymiKlienta(const std::string& cWarunek, std::string_view cKlient) {
    if (isBlank(cKlient) || !occursIn(cZnacznik, cWarunek))
        return cWarunek;
    const Query klient = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", cKlient);
    if (!klient)
        return cWarunek;

    std::vector<std::string> aCzesci = split(cWarunek, cZnacznik);
    for (std::string& cCzesc : aCzesci | std::views::drop(1)) {
        if (const Field* pole = poleNaPoczatku(cCzesc))
            cCzesc.replace(0, pole->name.size(), literal(wartoscPola(*klient, *pole)));
        else
            cCzesc.insert(0, cZnacznik);
    }
    return join(aCzesci, "");
}

}  // namespace

bool warunekSpelniony(const std::string& cWarunek, std::string_view cKlient) {
    if (isBlank(cWarunek))
        return true;
    const std::string cWyrazenie = zDanymiKlienta(cWarunek, cKlient);
    try {
        const KeptArea obszar;
        return evaluate(cWyrazenie) == true;
    } catch (const RuntimeError& blad) {
        Diagnostyka::raportujBlad(blad);
        NIEPOWODZENIE("Błąd w trakcie wykonywania warunku " + cWarunek);
        return false;
    }
}

}  // namespace vostrel::KsiegowanieAutomatyczne
