/*
 * Shortens a business name by cutting out a fixed list of phrases. The phrases are tried in list
 * order on the text that the earlier cuts left, so the order of the list affects the result.
 */
#include "parties/short_names.hpp"

#include <array>

#include "platform/runtime/text.hpp"

namespace vostrel::Kontrahent {
namespace {

/// Of two phrases where one holds the other, the longer stands first. The misspelt "Komadytowa" is meant.
constexpr auto aZwroty = std::to_array<std::string_view>({
    "Firma Handlowa",
    "Firma Handlowo Usługowa",
    "Firma Handlowo-Przewozowa",
    "Firma Handlowo-Transportowa",
    "Firma Handlowo-Usługowa",
    "Firma Produkcyjno-Handlowa",
    "Firma Produkcyjno-Usługowa",
    "Firma Remontowo-Budowlana",
    "Firma Transportowa",
    "Firma Transportowo-Budowlana",
    "Firma Transportowo-Handlowa",
    "Firma Transportowo-Ogólnobudowlana",
    "Firma Transportowo-Sprzętowa",
    "Firma Usługowa",
    "Firma Usługowo-Transportowa",
    "Firma Wielobranżowa",
    "Gospodarstwo Nasienno-Hodowlane",
    "Gospodarstwo Ogrodnicze",
    "Gospodarstwo Ogrodniczo-Warzywne",
    "Gospodarstwo Rolne",
    "Gospodarstwo Rolno-Przetwórcze",
    "Gospodarstwo Rybackie",
    "Gospodarstwo Warzywno-Ogrodowe",
    "Kancelaria Radcy Prawnego",
    "Przedsiębiorstwo Handlowe",
    "Przedsiębiorstwo Handlowo Usługowe",
    "Przedsiębiorstwo Handlowo-Usługowe",
    "Przedsiębiorstwo Usługowo Produkcyjne",
    "Przedsiębiorstwo Usługowo-Produkcyjne",
    "Przedsiębiorstwo Wielobranżowe",
    "Radca Prawny",
    "Skup Sprzedaż",
    "Skup i Sprzedaż",
    "Sp. z o.o.",
    "Spółka Akcyjna",
    "Spółka Komadytowa",
    "Spółka Komandytowa",
    "Spółka z Ograniczoną Odpowiedzialnością",
    "Transport Ciężarowy",
    "Transport Drogowy-Handel",
    "Transport Drogowy",
    "Transport Krajowy i Międzynarodowy",
    "Transport Krajowy",
    "Transport Międzynarodowy",
    "Transport Osobowo-Towarowy",
    "Transport Osobowy",
    "Transport Osób i Towarów",
    "Transport Osób",
    "Transport Towarowy",
    "Transport Towarów",
    "Transport-Spedycja",
    "Usługi Budowlane",
    "Usługi Leśne",
    "Usługi Ogólno-Budowlane",
    "Usługi Ogólnobudowlane",
    "Usługi Przewozowe",
    "Usługi Remontowe",
    "Usługi Remontowo-Budowlane",
    "Usługi Remontowo-Wykończeniowe",
    "Usługi Transportowe",
    "Usługi Transportowo-Budowlane",
    "Usługi Transportowo-Drogowe",
    "Usługi Transportowo-Handlowe",
    "Usługi Transportowo-Spedycyjne",
    "Usługi Transportowo-Sprzętowe",
    "Zakład Handlu i Usług",
    "Zakład Kominiarski",
    "Zakład Mechaniczny",
    "Zakład Mięsny",
    "Zakład Ogólno Budowlany",
    "Zakład Ogólno-Budowlany",
    "Zakład Produkcyjno-Handlowy",
    "Zakład Produkcyjny",
    "Zakład Przerobu",
    "Zakład Remontowo Budowlany",
    "Zakład Remontowo-Budowlany",
    "Zakład Remontowy",
    "Zakład Rolniczo-Przemysłowy",
    "Zakład Transportowo-Handlowy",
    "Zakład Transportowy",
    "Zakład Usług Leśnych",
    "Zakład Usługowo Handlowy",
    "Zakład Usługowo Produkcyjny",
    "Zakład Usługowo Wytwórczy",
    "Zakład Usługowo-Handlowy",
    "Zakład Usługowo-Produkcyjny",
});

}  // namespace

// Compares both texts in upper case but cuts from the original, so the remaining words keep their
// letter case. Hyphens, spaces and dots must agree exactly, which is why spellings such as
// "Handlowo Usługowa" and "Handlowo-Usługowa" are listed separately. A name made up only of listed
// phrases comes back empty.
std::string uproscNazweSkrocona(std::string_view cNazwa) {
    std::string cReszta(cNazwa);
    // Positions count from 1, and 0 ends the inner loop. In "Jan Firma Handlowa Kowalski" the
    // phrase starts at 5 and is 14 long, so "Jan" and the text from 19 on are joined as "Jan
    // Kowalski". Each cut removes more than the one space it adds, so the loop ends. Were
    // "Transport Drogowy" tried before "Transport Drogowy-Handel", "-Handel" would be left behind.
    for (const std::string_view cZwrot : aZwroty)
        while (const int nPozycja = positionOf(upper(cZwrot), upper(cReszta)))
            cReszta = trim(left(cReszta, nPozycja - 1)) + ' ' + trim(substring(cReszta, nPozycja + length(cZwrot)));
    // Removes the joining space left over when a phrase stood at the start or end.
    return trim(cReszta);
}

}  // namespace vostrel::Kontrahent
