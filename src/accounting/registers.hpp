#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/value.hpp"

/// The parallel registers that a firm may keep its entries in. As a register number, 0 is no register and
/// anything that is not a number, NIL above all, is all registers.
namespace vostrel::Ewidencje {

constexpr int BrakEwidencji() {
    return 0;
}
inline Value WszystkieEwidencje() {
    return {};
}

constexpr std::string_view cOpisBraku = "<Brak ewidencji>";
constexpr std::string_view cOpisWszystkich = "<Wszystkie ewidencje>";

struct Zmienne {
    static constexpr std::string_view owner = "Ewidencje";

    bool EwidencjeAktywne = true;                      ///< the firm keeps several registers
    Value PokazNumerEwidencji = WszystkieEwidencje();  ///< whose entries the lists show
    int NumerEwidencji = BrakEwidencji();              ///< that new entries get
    std::string OpisEwidencji{cOpisWszystkich};        ///< of the register that was chosen last
};

Zmienne& zmienne();
/// Gives the class variables their first values.
void InitClass();

/// One choice of a register, with what it makes of the class variables.
struct Pozycja {
    int nNumer = BrakEwidencji();
    Value xPokazywana = BrakEwidencji();
    bool lDomyslna = false;
    std::string cOpis;

    static constexpr std::tuple asArray{&Pozycja::nNumer, &Pozycja::xPokazywana, &Pozycja::lDomyslna, &Pozycja::cOpis};

    /// "2 - Sklep"; the description alone when the choice is not of one register.
    std::string tekst() const;
};

/// The firm's registers. `lBrak` puts the choice of none before them, and with it `lWszystkie` the choice of all.
/// While registers are switched off there is one choice, which stands for both.
std::vector<Pozycja> OdczytajEwidencje(std::optional<bool> lBrak, std::optional<bool> lWszystkie);
/// The first register that is marked as the default; 0 when none is.
int DomyslnaEwidencja();

bool CzyEwidencja(const Value& xNumer);
bool CzyBrakEwidencji(const Value& xNumer);
bool CzyWszystkieEwidencje(const Value& xNumer);
/// Whether an entry of a register belongs in a list that shows `xPokazywana`.
bool CzyZgadzaSieEwidencja(const Value& xPokazywana, const Value& xNumer);
/// Whether registers are switched on and this is one of them, or none.
bool CzyPowinienPokazacNumer(const Value& xNumer);

/// One register or none, never all. Left out, it is the register of new entries.
int FaktycznyNumerEwidencji(const Value& xNumer);
/// "2 - Sklep", or the text that stands for no register or for all.
std::string PelenNumer(const Value& xNumer);
/// "002"; empty for all registers, and while registers are switched off.
std::string KrotkiNumer(const Value& xNumer);

}  // namespace vostrel::Ewidencje
