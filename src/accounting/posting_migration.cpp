#include "accounting/posting_migration.hpp"

#include "library/document_symbols.hpp"
#include "platform/application/settings_files.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/diagnostics.hpp"

namespace vostrel::KsiegowanieAutomatyczne {
namespace {

constexpr std::string_view cSekcjaKont = "Księgowanie automatyczne";
constexpr std::string_view cSekcjaRozrachunkow = "Rozrachunki automatyczne";
constexpr std::string_view cSekcjaOpisow = "Opis zdarzenia gospodarczego";

/// False when the symbol has neither an account nor a settlement value.
bool przenies(IniFile& oUstawienia, std::string_view cSymbol) {
    const Decimal nKonto = leadingNumber(oUstawienia.get(cSekcjaKont, cSymbol));
    const Decimal nRozrachunek = leadingNumber(oUstawienia.get(cSekcjaRozrachunkow, cSymbol));
    if (nKonto.isZero() && nRozrachunek.isZero())
        return false;

    const OpenTable reguly = OTWORZZBIOR("REGKS");
    const Lock blokada = RECAPPEND(*reguly, {{"SYMBOL", cSymbol},
                                             {"WARUNEK", ""},
                                             {"KONTO", nKonto},
                                             {"ROZRACH", nRozrachunek},
                                             {"OPIS", oUstawienia.get(cSekcjaOpisow, cSymbol)}});
    for (const std::string_view cSekcja : {cSekcjaKont, cSekcjaRozrachunkow, cSekcjaOpisow})
        oUstawienia.remove(cSekcja, cSymbol);
    return true;
}

/// An error that left `initClass` would undo the class, and every later call would move the same rules again.
void sprobuj(const std::function<void()>& krok) {
    try {
        krok();
    } catch (const RuntimeError& blad) {
        Diagnostyka::raportujBlad(blad);
    }
}

}  // namespace

void przeniesRegulyZUstawien() {
    // One that cannot be read (a folder in its place, no right to read it) holds nothing to move, as a missing one.
    IniFile oUstawienia;
    sprobuj([&] { oUstawienia = Ustawienia::ini("Ustawienia"); });
    bool lPrzeniesiono = false;
    // The settings name a two-letter symbol without its blank, and so does the rule.
    for (const std::string_view cSymbol : Symbole::ksiegowaneAutomatycznie.symbole())
        sprobuj([&] { lPrzeniesiono = przenies(oUstawienia, withoutTrailingBlanks(cSymbol)) || lPrzeniesiono; });
    if (lPrzeniesiono)
        sprobuj([&] { oUstawienia.save(); });
}

}  // namespace vostrel::KsiegowanieAutomatyczne
