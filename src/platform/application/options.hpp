#pragma once

#include <string_view>

#include "platform/application/setting.hpp"

namespace vostrel {

/// The user's options.
struct OpcjeUzytkownika final : Object {
    std::string_view className() const override { return "OpcjeUzytkownika"; }

    bool darkMode = false;
    Setting AktualizacjaKursyZrodlo{""};  ///< the chosen base address of the national bank
};

OpcjeUzytkownika& Opcje();

/// How warehouse documents are printed.
struct UstawieniaDruku final : Object {
    std::string_view className() const override { return "UstawieniaDruku"; }

    Setting DrukowanaFakturaOryginalKopia;              ///< 1 both captions, 2 the original's, 3 the copy's, 4 none
    int nFakturaPodatnikiemNabywcaDrukujStawkeNP = 0;   ///< 2: "OO" is the rate of a reverse charge
    int nFakturaPozaTerytoriumKrajuDrukujStawkeNP = 0;  ///< 1: no "NP" for a supply outside the country
    bool lFakturaDrukujBankDlaWszystkichKontWNaglowku = false;
};

UstawieniaDruku& MagDrukUstawieniaBiezace();

}  // namespace vostrel
