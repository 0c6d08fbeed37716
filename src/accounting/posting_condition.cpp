/*
 * Decides whether a posting rule applies by putting the contractor's data into the text of its
 * condition and evaluating the result. `daneKlienta` prepares a literal for each field whose
 * marker occurs, `podstaw` copies the condition with those literals in place of the markers, and
 * `warunekSpelniony` evaluates the copy. A runtime error in the last two steps is reported and
 * counts as a condition that is not met.
 */
#include "accounting/posting_condition.hpp"

#include <algorithm>
#include <vector>

#include "platform/morwal/dictionary.hpp"
#include "platform/morwal/messages.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/runtime/expression.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/diagnostics.hpp"

namespace vostrel::KsiegowanieAutomatyczne {
namespace {

constexpr std::string_view cPoczatekZnacznika = "KLIENT:";
constexpr char pozaCudzyslowem = '\0';

struct Podstawienie {
    std::string cZnacznik;
    std::string cLiteral;
};

Value wartoscPola(const RowView& klient, const Field& pole) {
    // The table's layout names the fields, so one that the row lacks or holds as nil still gets a
    // value: the blank of its type.
    const Value xZapisana = klient.has(pole.name) ? klient.value(pole.name) : Value();
    const Value xWartosc = xZapisana.isNil() ? pole.blank() : xZapisana;
    return pole.type == FieldType::text ? trim(xWartosc.text()) : xWartosc;
}

/// For the markers in the condition, the longest first, so that `NIP` does not break `NIP_KOD`.
std::vector<Podstawienie> daneKlienta(std::string_view cWarunek, std::string_view cKlient) {
    // With no contractor, or none found, the markers stay in the condition as they are.
    if (isBlank(cKlient) || !occursIn(cPoczatekZnacznika, cWarunek))
        return {};
    const Query klient = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", cKlient);
    if (!klient)
        return {};

    std::vector<Podstawienie> aDane;
    for (const Field& pole : XDLTABLE("KLIENT").layout) {
        const std::string cZnacznik = std::string(cPoczatekZnacznika) + pole.name;
        if (occursIn(cZnacznik, cWarunek))
            aDane.push_back({cZnacznik, literal(wartoscPola(*klient, pole))});
    }
    std::ranges::sort(aDane, std::greater(), [](const Podstawienie& dana) { return dana.cZnacznik.size(); });
    return aDane;
}

/// The quote that is open after a character of a condition.
char otwartyPo(char cZnak, char cOtwarty) {
    // Inside quotes only the same character closes them: in "it's" the apostrophe leaves the
    // double quote open.
    if (cOtwarty != pozaCudzyslowem)
        return cZnak == cOtwarty ? pozaCudzyslowem : cOtwarty;
    return cZnak == '"' || cZnak == '\'' ? cZnak : pozaCudzyslowem;
}

/// No contractor's name may change what the condition does. So what is put in is never searched again, and is
/// refused where it would close the quotes that its marker stands in.
std::string podstaw(std::string_view cWarunek, const std::vector<Podstawienie>& aDane) {
    std::string cWyrazenie;
    char cOtwarty = pozaCudzyslowem;
    while (!cWarunek.empty()) {
        const auto dana = std::ranges::find_if(
            aDane, [&](const Podstawienie& kandydat) { return cWarunek.starts_with(kandydat.cZnacznik); });
        if (dana == aDane.end()) {
            // Only the condition's own characters move the quote state; a literal is copied whole,
            // past this step.
            cOtwarty = otwartyPo(cWarunek.front(), cOtwarty);
            cWyrazenie += cWarunek.front();
            cWarunek.remove_prefix(1);
            continue;
        }
        // A marker outside quotes takes any literal. Between single quotes, a literal that
        // contains a single quote is refused, and the error makes the whole condition false.
        if (cOtwarty != pozaCudzyslowem && dana->cLiteral.find(cOtwarty) != std::string::npos)
            throw RuntimeError("the value of " + dana->cZnacznik + " would close the quotes around it");
        cWyrazenie += dana->cLiteral;
        cWarunek.remove_prefix(dana->cZnacznik.size());
    }
    return cWyrazenie;
}

}  // namespace

bool warunekSpelniony(const std::string& cWarunek, std::string_view cKlient) {
    if (isBlank(cWarunek))
        return true;
    const std::vector<Podstawienie> aDane = daneKlienta(cWarunek, cKlient);
    try {
        // Declared inside the try block, so it is destroyed before the handler reports an error.
        const KeptArea obszar;
        return evaluate(podstaw(cWarunek, aDane)) == true;
    } catch (const RuntimeError& blad) {
        Diagnostyka::raportujBlad(blad);
        NIEPOWODZENIE("Błąd w trakcie wykonywania warunku " + cWarunek);
        return false;
    }
}

}  // namespace vostrel::KsiegowanieAutomatyczne
