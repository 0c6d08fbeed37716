/*
 * Finds a bank's name by the four digits that follow the two check digits of an account number, in
 * a fixed table that is searched from the top.
 */
#include "parties/bank.hpp"

#include <algorithm>
#include <array>

#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

struct ZnanyBank {
    std::string_view cNumer;
    std::string_view cNazwa;
};

// Each number has to be exactly four characters, since it is compared whole with the four cut from
// the account.
constexpr auto aBank = std::to_array<ZnanyBank>({
    {"1010", "Narodowy Bank Polski"},
    {"1020", "PKO BP"},
    {"1030", "Bank Handlowy (Citi Handlowy)"},
    {"1050", "ING Bank Śląski"},
    {"1090", "Santander Bank Polska"},
    {"1130", "BGK"},
    {"1140", "mBank"},
    {"1160", "Bank Millennium"},
    {"1240", "Pekao SA"},
    {"1320", "Bank Pocztowy"},
    {"1540", "BOŚ Bank"},
    {"1580", "Mercedes-Benz Bank Polska"},
    {"1610", "SGB - Bank"},
    {"1670", "RBS Bank (Polska)"},
    {"1680", "Plus Bank"},
    {"1840", "Societe Generale"},
    {"1870", "Nest Bank"},
    {"1930", "Bank Polskiej Spółdzielczości"},
    {"1940", "Credit Agricole Bank Polska"},
    {"2030", "BNP Paribas"},
    {"2120", "Santander Consumer Bank"},
    {"2160", "Toyota Bank"},
    {"2190", "DNB Bank Polska"},
    {"2480", "Getin Noble Bank"},
    {"2490", "Alior Bank"},
    {"2710", "FCE Bank Polska"},
    {"2720", "Inbank"},
    {"2770", "Volkswagen Bank"},
    {"2800", "HSBC"},
    {"2910", "Aion Bank"},
});

}  // namespace

std::string Bank::nazwa(std::string_view cRachunek) {
    std::string cNumer = without(cRachunek, " ");
    // Drops a country prefix such as "PL", which would otherwise shift the cut below by two
    // characters.
    cNumer.erase(cNumer.begin(), std::ranges::find_if(cNumer, isDigit));
    // "PL12 1140 2004" has become "1211402004" here, and the four characters from position 3 are
    // "1140".
    const auto oBank = std::ranges::find(aBank, substring(cNumer, 3, 4), &ZnanyBank::cNumer);
    return oBank != aBank.end() ? std::string(oBank->cNazwa) : "";
}

}  // namespace vostrel
