#include "accounting/entry_copying.hpp"

#include "accounting/entry_lock.hpp"
#include "library/memo_field.hpp"
#include "platform/morwal/dictionary.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

constexpr std::array aPolaMemo{"NOTATKI", "OPIS_KDBR"};

std::vector<FieldValue> wypelnioneMemo(std::string_view cZrodlo) {
    std::vector<FieldValue> aMemo;
    for (const char* cPole : aPolaMemo) {
        const std::optional<std::string> cTekst = PoleMemo::wedlugIDJesliJest(cZrodlo, cPole).odczytajBezOslony();
        if (cTekst && !isBlank(*cTekst))
            aMemo.push_back({cPole, *cTekst});
    }
    return aMemo;
}

std::vector<std::string> polaNiekopiowane(const Row& cel) {
    std::vector<std::string> aPola(aPolaMemo.begin(), aPolaMemo.end());
    // In the database `ROK` is what puts a row in a year's table, so the copy must get the target's.
    const std::string_view cTabela = cel.cursor().tableName();
    if (cel.has("ID") && XDLISSQLTABLE(cTabela) && !XDLISSINGLETABLE(cTabela))
        aPola.emplace_back("ROK");
    return aPola;
}

}  // namespace

void copyRecord(std::string_view cZrodlo, std::string_view cCel, std::optional<bool> lZamknij) {
    const Row wpis = currentRow();
    const std::vector<FieldValue> aMemo = wypelnioneMemo(asTableName(cZrodlo));
    OpenTable cel = OTWORZZBIOR(cCel);
    Lock blokada = COPYRECORD(wpis, *cel, polaNiekopiowane(*cel), aMemo);
    if (!lZamknij.value_or(true)) {
        keepLocked(*cel, std::move(blokada));
        cel.release();
    }
}

void moveRecord(std::string_view cZrodlo, std::string_view cCel) {
    const Row wpis = currentRow();
    const Lock blokada = zablokujIstniejacy(wpis);
    if (!blokada)
        throw RuntimeError("the entry has already been moved or deleted");
    copyRecord(cZrodlo, cCel);
    USUNREKORD(wpis);
}

}  // namespace vostrel::FunkcjeKsiegowe
