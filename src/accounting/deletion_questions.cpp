/*
 * Puts a yes-or-no question to the user, in a series of deletions with a checkbox whose answer is
 * kept under a key for that kind of question.
 */
#include "accounting/deletion_questions.hpp"

#include <array>
#include <cstddef>

#include "platform/morwal/messages.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

/// In the order of PytanieKaskady.
constexpr std::array aKluczeOdpowiedzi{
    "temp_usuwanieWieluDokumentowKsiegowych_zmienStanDowodu",
    "temp_usuwanieWieluDokumentowKsiegowych_usunDokumentKasowy",
    "temp_usuwanieWieluDokumentowKsiegowych_oznaczDokumentMagazynowyJakoNiezaksiegowany",
};

}  // namespace

bool zapytaj(PytanieKaskady pytanie, const std::string& cTekst, bool lWieleDokumentow) {
    if (!lWieleDokumentow)
        return PYTANIE(cTekst);
    // The enumerator's position picks the key, so `oDokumentKasowy`, which is 1, takes the second.
    // `at` throws for an enumerator that has no key.
    return PYTANIEZMOZLIWOSCIAZAPAMIETANIACUSTOMCHECKBOX(
        cTekst, aKluczeOdpowiedzi.at(static_cast<std::size_t>(pytanie)), "dla wszystkich kolejnych dokumentów");
}

// Needed between two series, or an answer remembered in the first could carry over to the next.
void wyczyscPytaniaUsuwaniaWieluDokumentowKsiegowych() {
    for (const char* cKlucz : aKluczeOdpowiedzi)
        PytaniaIPowiadomienia::usun(cKlucz);
}

}  // namespace vostrel::FunkcjeKsiegowe
