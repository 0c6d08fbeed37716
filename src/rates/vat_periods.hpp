#pragma once

#include <optional>
#include <span>
#include <string>
#include <tuple>

#include "library/transaction_type.hpp"

namespace vostrel {

/// What decides which VAT rates are in force. In C++: `{.dData = dWystawienia, .typ = typ, .cKraj = cKraj}`.
struct WyborStawek {
    std::optional<Date> dData;         ///< today when left out or empty
    std::optional<int> nPrzesuniecie;  ///< -k leaves out the k latest periods
    std::optional<bool> lPrzejsciowe;  ///< whether the keys 81 to 84 count, as they do when left out
    std::optional<TypTransakcji> typ;  ///< domestic when left out
    std::optional<std::string> cKraj;  ///< the buyer's, by code or name; only a distance sale asks for it

    Date dzien() const;

    static constexpr std::tuple asArguments{&WyborStawek::dData, &WyborStawek::nPrzesuniecie,
                                            &WyborStawek::lPrzejsciowe, &WyborStawek::typ, &WyborStawek::cKraj};
};

/// What a rate key stands for during one period.
struct StawkaVAT {
    /// A later kind is offered before an earlier one.
    enum class Rodzaj { niePodlega, zwolniona, zwykla };

    int nKlucz = 0;
    Decimal nWartosc;  ///< in per cent
    Rodzaj rodzaj = Rodzaj::zwykla;
    std::string cOpis;
    std::string cOpisKrotki;
};

}  // namespace vostrel

/// The periods of VAT rates: built in at first, the firm's own after `wczytaj`.
namespace vostrel::StawkiVAT {

/// Starts from the built-in periods.
void initClass();

/// Replaces the periods with those of table `STVAT`, or with the built-in ones when it gives none.
void wczytaj();

/// The host's one list of all keys. C++ has it as `KluczStawki::wszystkie`.
Array wszystkieStawki();

/// The rates in force, transitional copies first. The view lasts until the periods are replaced.
std::span<const StawkaVAT> Stawki(const WyborStawek& wybor);

/// Whether the previous period's rates may still be used on a date; the arguments are those of `WyborStawek`.
bool okresPrzejsciowy(std::optional<Date> dData, std::optional<int> nPrzesuniecie);

}  // namespace vostrel::StawkiVAT
