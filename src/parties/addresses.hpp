#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace vostrel::Kontrahent {

/// The parts of an address; one that is left out is empty.
struct CzesciAdresu {
    std::optional<std::string_view> cUlica;
    std::optional<std::string_view> cNrDomu;
    std::optional<std::string_view> cNrLokalu;
    std::optional<std::string_view> cKod;
    std::optional<std::string_view> cMiejscowosc;
    std::optional<std::string_view> cKraj;

    static constexpr std::tuple asArguments{&CzesciAdresu::cUlica,       &CzesciAdresu::cNrDomu,
                                            &CzesciAdresu::cNrLokalu,    &CzesciAdresu::cKod,
                                            &CzesciAdresu::cMiejscowosc, &CzesciAdresu::cKraj};
};

/// "Polna 4/2 10115 Berlin Niemcy". Poland is not named; without a street the line begins with a blank.
std::string zbudujAdres(const CzesciAdresu& czesci);

struct UlicaINumer {
    std::string cUlica;
    std::string cNrDomu;
    std::string cNrLokalu;

    static constexpr std::tuple asArray{&UlicaINumer::cUlica, &UlicaINumer::cNrDomu, &UlicaINumer::cNrLokalu};
};

/// Splits "Polna 4/2". The number is what follows the very last blank, if that begins with a digit.
UlicaINumer parsujAdres(std::string_view cAdres);

}  // namespace vostrel::Kontrahent
