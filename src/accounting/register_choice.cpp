/*
 * Builds the window in which a register is picked and hands the pick to a callback. Zmien starts
 * it from the class variables and passes a callback that writes the pick back to them, while a
 * direct caller of Wybierz supplies its own. Nothing is stored before OK is pressed.
 */
#include "accounting/register_choice.hpp"

#include "accounting/register_field.hpp"
#include "platform/application/main_window.hpp"
#include "platform/morwal/messages.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/tekra/windows/choice_window.hpp"
#include "platform/tekra/windows/label.hpp"
#include "platform/tekra/windows/options_editor.hpp"

namespace vostrel::Ewidencje {
namespace {

constexpr Extent rozmiarOkna{340, 80};
constexpr Position miejsceEtykiety{10, 50};
constexpr Position miejscePola{100, 50};
constexpr Extent rozmiarPola{210, 20};
constexpr Position miejscePrzyciskuListy{315, 50};
constexpr Extent rozmiarPrzyciskuListy{20, 20};
constexpr int poczatekPrzyciskow = 60;

void AktywujEwidencje() {
    if (PYTANIE("Funkcjonalność ta będzie dostępna dopiero wtedy, gdy zostanie włączona opcja prowadzenia wielu "
                "ewidencji.\r\n\r\nCzy chcesz to zrobić teraz?"))
        OknoEdycjiOpcji::Stworz("Ewidencje");
}

void dodajPrzyciskListy(const std::shared_ptr<OknoModalne>& oOkno) {
    const auto oPrzycisk = oOkno->add<PrzyciskGraficzny>(miejscePrzyciskuListy, rozmiarPrzyciskuListy, Ikona::lista);
    oPrzycisk->tabStop = false;
    // The window is closed before the plan of registers is opened, and bWykonaj is not called on
    // this path, so the earlier choice stands.
    oPrzycisk->activate = [oOkno] {
        oOkno->destroy();
        classObject("PlanEwidencjiKsiegowych").send("new");
    };
}

// Sets the three variables together, so that the number, the shown register and the description
// are those of one choice.
void zapamietaj(int nNumer, Value xPokazywana, std::string cOpis) {
    zmienne().NumerEwidencji = nNumer;
    zmienne().PokazNumerEwidencji = std::move(xPokazywana);
    zmienne().OpisEwidencji = std::move(cOpis);
}

}  // namespace

void Wybierz(const Value& xNumer, std::optional<bool> lPokazywanie, const PoWyborze& bWykonaj) {
    if (!zmienne().EwidencjeAktywne) {
        AktywujEwidencje();
        return;
    }
    const auto oOkno = OknoModalne::make(rozmiarOkna, "Zmień ewidencję");
    oOkno->add<Napis>(miejsceEtykiety, "Ewidencja");
    const auto oPole = oOkno->add<PoleNumeruEwidencji>(miejscePola, rozmiarPola, lPokazywanie);
    // The items go in before ustawDana selects one by its position. A number that no item has
    // selects nothing.
    oPole->create();
    oPole->ustawDana(xNumer);
    dodajPrzyciskListy(oOkno);
    // The callback runs before the window is destroyed, since its arguments are read from the
    // field. An empty bWykonaj is skipped, and the window still closes.
    addOkCancel(*oOkno, poczatekPrzyciskow).ok->activate = [oOkno, oPole, bWykonaj] {
        if (bWykonaj)
            bWykonaj(oPole->pobierzNumerEwidencji(), oPole->pobierzPokazNumerEwidencji(), oPole->opis());
        oOkno->destroy();
        GOkno().Aktualizuj();
    };
    oOkno->show();
}

void Zmien(std::optional<bool> lPokazywana) {
    // Takes the variable of the same kind as the field compares with: the shown register may be
    // NIL for all, the other is a plain number.
    const Value xNumer = lPokazywana.value_or(false) ? zmienne().PokazNumerEwidencji : zmienne().NumerEwidencji;
    Wybierz(xNumer, lPokazywana, zapamietaj);
}

void ZmienPokazywana() {
    Zmien(true);
}

}  // namespace vostrel::Ewidencje
