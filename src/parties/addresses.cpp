/*
 * Joins the parts of an address into one line, and splits a street line into street, house and
 * flat.
 */
#include "parties/addresses.hpp"

#include "parties/countries.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::Kontrahent {

std::string zbudujAdres(const CzesciAdresu& czesci) {
    std::string cAdres = trim(czesci.cUlica.value_or(""));
    const auto dopisz = [&](char cSeparator, std::optional<std::string_view> cCzesc) {
        if (!isBlank(cCzesc.value_or("")))
            cAdres += cSeparator + trim(cCzesc.value_or(""));
    };
    dopisz(' ', czesci.cNrDomu);
    // The slash needs a house number on its left: "4" and "2" give "4/2", while a flat alone
    // follows a blank.
    dopisz(isBlank(czesci.cNrDomu.value_or("")) ? ' ' : '/', czesci.cNrLokalu);
    dopisz(' ', czesci.cKod);
    dopisz(' ', czesci.cMiejscowosc);
    if (!KodKraju::toPolska(czesci.cKraj))
        dopisz(' ', czesci.cKraj);
    return cAdres;
}

UlicaINumer parsujAdres(std::string_view cAdres) {
    // In "Polna 4/2" the last blank is at 6, so the number is "4/2"; its slash at 2 then gives
    // house "4" and flat "2".
    const int nOdstep = lastPositionOf(" ", cAdres);
    const std::string cNumer = substring(cAdres, nOdstep + 1);
    if (!startsWithDigit(cNumer))
        return {trim(cAdres), "", ""};

    const std::string cUlica = trim(left(cAdres, nOdstep));
    const int nUkosnik = lastPositionOf("/", cNumer);
    if (nUkosnik == 0)
        return {cUlica, cNumer, ""};
    return {cUlica, left(cNumer, nUkosnik - 1), substring(cNumer, nUkosnik + 1)};
}

}  // namespace vostrel::Kontrahent
