#include "accounting/entry_copying.hpp"

#include "accounting/entry_lock.hpp"
#include "library/memo_field.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

constexpr std::array aPolaMemo{"NOTATKI", "OPIS_KDBR"};

std::vector<FieldValue> wypelnioneMemo(const RowView& wpis, std::string_view cZrodlo) {
    std::vector<FieldValue> aMemo;
    for (const char* cPole : aPolaMemo) {
        const std::optional<std::string> cTekst = PoleMemo::wedlugIDJesliJest(wpis, cZrodlo, cPole).odczytajBezOslony();
        if (cTekst && !isBlank(*cTekst))
            aMemo.push_back({cPole, *cTekst});
    }
    return aMemo;
}

}  // namespace

void copyRecord(const RowView& wpis, std::string_view cZrodlo, std::string_view cCel, std::optional<bool> lZamknij) {
    const std::vector<FieldValue> aMemo = wypelnioneMemo(wpis, asTableName(cZrodlo));
    OpenTable cel = OTWORZZBIOR(cCel);
    Lock blokada = COPYRECORD(wpis, *cel, {aPolaMemo.begin(), aPolaMemo.end()}, aMemo);
    if (!lZamknij.value_or(true)) {
        keepLocked(*cel, std::move(blokada));
        cel.release();
    }
}

void moveRecord(const RowView& wpis, std::string_view cZrodlo, std::string_view cCel) {
    // So that a stop between the two leaves the entry in one of the tables. The entry is looked at again under its
    // lock once a move that a stop left half done is undone.
    const AllOrNone razem(wpis, [&] {
        Lock blokada = zablokujIstniejacy(wpis);
        if (!blokada)
            throw RuntimeError("the entry has already been moved or deleted");
        return blokada;
    });
    copyRecord(wpis, cZrodlo, cCel);
    USUNREKORD(wpis);
    razem.keep();
}

}  // namespace vostrel::FunkcjeKsiegowe
