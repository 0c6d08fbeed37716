/*
 * Checks the messages of Kontrahent that work on given text alone, so no firm is set up. A table
 * of cases covers cleaning, splitting, shortening and recognising names, and further tests cover
 * joining an address and comparing names with the pseudo contractors that the host defines in
 * variables.
 */
#include "support/messages.hpp"

namespace vostrel {
namespace {

const Receiver kontrahent("Kontrahent");

TEST(ContractorTexts, AreSplitSimplifiedAndRecognised) {
    // Inside a text # leaves a blank, hence two before HANDEL, and at either end nothing; &hash;
    // turns into # and &#35; stays.
    const struct {
        const char* message;
        Value given;
        Value expected;
    } cases[] = {
        {"usunHashe", "#FIRMA# HANDEL", "FIRMA  HANDEL"},
        {"usunHashe", "A&hash;1&#35;B#", "A#1&#35;B"},
        {"usunHashe", "  ", "  "},
        {"usunHashe", NIL, NIL},
        {"parsujAdres", " 3 Maja  43/12/5", Array{"3 Maja", "43/12", "5"}},
        {"parsujAdres", "Polna 4 ", Array{"Polna 4", "", ""}},
        {"parsujAdres", "12", Array{"", "12", ""}},
        {"parsujAdres", "", Array{"", "", ""}},
        {"uproscNazweSkrocona", "Żuk spółka z ograniczoną odpowiedzialnością Łódź", "Żuk Łódź"},
        {"uproscNazweSkrocona", "Transport Drogowy-Handel ABC", "ABC"},
        {"uproscNazweSkrocona", "Sp. z o.o. Zakład Mięsny sp. z o.o.", ""},
        {"czySprawdzacCzyCzynnyPodatnikVAT", "sąd ", false},
        {"czySprawdzacCzyCzynnyPodatnikVAT", "Prokurator Generalny", false},
        {"czySprawdzacCzyCzynnyPodatnikVAT", "PROKURATURA REJONOWA", false},
        {"czySprawdzacCzyCzynnyPodatnikVAT", "SĄD", true},
        {"czySprawdzacCzyCzynnyPodatnikVAT", "SĄDXYZ", true},
    };
    for (const auto& [message, given, expected] : cases)
        EXPECT_EQ(kontrahent(message, given), expected) << message << " of " << given;
    EXPECT_TRUE(passesSelfCheck("KontrahentXUnit"));
}

TEST(ContractorTexts, JoinIntoAnAddressThatNamesOnlyAForeignCountry) {
    EXPECT_EQ(kontrahent("zbudujAdres", " Polna ", "4 ", " 2", "10115", "Berlin", "Niemcy "),
              "Polna 4/2 10115 Berlin Niemcy");
    // A blank house number takes its slash with it, and PL is left out as the home country.
    EXPECT_EQ(kontrahent("zbudujAdres", "Polna", " ", "2", NIL, "Łódź", "PL"), "Polna 2 Łódź");
    // A missing street still leaves the blank that would follow it.
    EXPECT_EQ(kontrahent("zbudujAdres", NIL, "4"), " 4");
}

TEST(PseudoContractors, AreKnownOnlyOnceTheHostNamesThem) {
    // No variable names this pseudo contractor yet, so even an empty name does not count as it.
    EXPECT_EQ(kontrahent("czyBrak", ""), false);
    eval("cKontrahentIncydentalny := 'INC '");
    eval("cKontrahentAnonimowy := 'ANON'");

    // Blanks at either end are ignored on both sides, but the next check shows that case is not.
    EXPECT_EQ(kontrahent("czyIncydentalny", " INC"), true);
    EXPECT_EQ(kontrahent("czyIncydentalny", "inc"), false);
    EXPECT_EQ(kontrahent("czyAnonimowy", "ANON"), true);
    EXPECT_EQ(kontrahent("czyAnonimowy", "INC"), false);
}

}  // namespace
}  // namespace vostrel
