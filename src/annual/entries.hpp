#pragma once

#include <string>
#include <vector>

#include "platform/runtime/conversion.hpp"

namespace vostrel {

/// An entry of a year's list: the program itself, a partner, or one stored version of a return.
struct PozycjaZelvany {
    enum class Rodzaj { program = 1, wspolnik = 2, zestawienie = 3 };

    void ustawOsobe(std::string cNoweImie, std::string cNoweNazwisko);

    Rodzaj nRodzaj = Rodzaj::program;

    std::string cImie;
    std::string cNazwisko;
    std::string cKluczOsoby;  ///< the surname first
    std::string cOsoba;       ///< as it is shown

    // Of a partner.
    std::string cNip;
    std::string cPesel;

    // Of a stored return.
    std::string cPlik;
    std::string cIdentyfikator;  ///< one for all versions of a return
    std::string cDataModyfikacji;
    std::string cOpis;
    std::string cPrzedOpisem;  ///< this and the next mean something only to the program
    std::string cPoOpisie;
};

/// The host sees an array of 1, 8 or 11 elements, by the kind that comes first in it.
template <>
struct Conversion<PozycjaZelvany> {
    static PozycjaZelvany from(const Value& xPozycja);
    static Value to(const PozycjaZelvany& oPozycja);
};

/// Whether `oA` goes before `oB`: the program, then person by person the returns, each with its newest version
/// first, and the partner.
bool SortPozycje(const PozycjaZelvany& oA, const PozycjaZelvany& oB);

void posortujPozycje(std::vector<PozycjaZelvany>& aPozycje);

}  // namespace vostrel
