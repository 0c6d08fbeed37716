/*
 * Checks lookups between country codes, names and inflected forms, and where their data come from.
 * The fixture puts six rows in KRAJ, yet Latvia and the Netherlands are found without a row, so a
 * built-in list answers beside the table. Rows are read at a lookup and then kept, which makes the
 * order of calls matter: a row added after a successful read stays unseen. The host can also put
 * its own arrays in place of both sources.
 */
#include "platform/runtime/text.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

const Receiver kodKraju("KodKraju");

class Countries : public FirmTest {
protected:
    Countries() {
        add("DE", "DEU", "Niemcy", "Germany");
        add("HU", "HUN", "Węgry", "Hungary");
        add("PL", "POL", "Polska", "Poland");
        // CG and CD share the English name Congo, and their order decides the answers: kod gives
        // the later row's CD, NormalizujNazweKraju the earlier row's Kongo.
        add("CG", "COG", "Kongo", "Congo");
        add("CD", "COD", "Zair", "Congo");
        add("XX", "", "", "");
    }

    static void add(const char* code, const char* alpha3, const char* name, const char* english) {
        addRow("KRAJ", {{"KRAJ", code}, {"ALPHA3", alpha3}, {"NAZWA", name}, {"EN", english}});
    }

    // A name taken from its KRAJ row comes back at the field's full width. An expected name
    // without this padding, such as Polska, says that the answer is unpadded.
    static std::string stored(const char* name) { return padRight(name, 80); }
};
ON_BOTH_STORAGES(Countries);

TEST_P(Countries, AreLookedUpByAnyCodeOrName) {
    // A two-character text counts as a code already and comes back from kod untouched, so "de"
    // stays "de". With a leading blank, " de" has three characters, is trimmed and looked up, and
    // gives "DE". What is not found gives two blanks, the width of a code.
    const struct {
        const char* message;
        Value given;
        Value expected;
    } cases[] = {
        {"kod", " łotwa ", "LV"},
        {"kod", "de", "de"},
        {"kod", "ŁÓ", "ŁÓ"},
        {"kod", " de", "DE"},
        {"kod", "Republika Czeska", "CZ"},
        {"kod", "Holandia (Niderlandy)", "NL"},
        {"kod", "Polska", "PL"},
        {"kod", "hun", "HU"},
        {"kod", "Congo", "CD"},  // the last of two
        {"kod", "", "  "},
        {"kod", "Atlantyda", "  "},
        {"kraj", " pl", "Polska"},
        {"kraj", "  ", ""},
        {"kraj", NIL, ""},
        {"wKraju", "CY", "na Cyprze"},
        {"wKraju", "US", ""},
        {"kraju", "HU", "Węgrzech"},
        {"uniaEuropejska", "\"sk\"", true},
        {"uniaEuropejska", "Germany", true},
        {"uniaEuropejska", "pl", false},
        {"uniaEuropejska", "Polska", false},
        {"uniaEuropejska", "GB", false},
        {"uniaEuropejska", "Atlantyda", false},
        {"uniaEuropejska", NIL, false},
        {"Alpha3Nazwa", " POL ", "Polska"},
        {"Alpha3Nazwa", "HUN", stored("Węgry")},
        {"Alpha3Nazwa", "hun", "hun"},
        {"Alpha3Nazwa", " Ż", "Ż  "},
        {"Alpha3Nazwa", " ", ""},
        {"NormalizujNazweKraju", "poland", "Polska"},
        {"NormalizujNazweKraju", "Czechy", "Republika Czeska"},
        {"NormalizujNazweKraju", "Congo", stored("Kongo")},  // the first of two
        {"NormalizujNazweKraju", " Łotwa", "ŁOTWA"},
        {"toPolska", NIL, true},
        {"toPolska", "pl", true},
        {"toPolska", "DE", false},
        {"prawdziwyKodKraju", "XM", "PT"},
        {"prawdziwyKodKraju", "XG", "EL"},
        {"prawdziwyKodKraju", "xa", "xa"},
        {"parsujKraj", " Główna 4,węgry ", Array{"Główna 4", stored("Węgry")}},
        {"parsujKraj", "POLAND", Array{"", "Polska"}},
        {"parsujKraj", "Dlouha 1 Czechy", Array{"Dlouha 1", "Republika Czeska"}},
        {"parsujKraj", "Polna 1,", Array{"Polna 1,", ""}},  // a country without a name matches nothing
        {"parsujKraj", "", Array{"", ""}},
        {"znajdzKraj", "przez WEGRY do Polski", "Węgry"},
        {"znajdzKraj", "Opolska, niderlandy", "Polska"},
        {"znajdzKraj", "niderlandy", "Niderlandy"},
        {"znajdzKraj", "nigdzie", ""},
    };
    // The lookups run while KLIENT is the current table, so the guard below has a position to
    // compare with; it must be made after this line.
    standOn("KLIENT", {{"NAZWA_SKR", "A"}});
    const ExpectAreaKept kept;
    for (const auto& [message, given, expected] : cases)
        EXPECT_EQ(kodKraju(message, given), expected) << message << " of " << given;
}

TEST_P(Countries, AreReadOnceTheTableHasRows) {
    // The query runs anew for each row to delete, and the loop ends when it finds none.
    while (const Query country = XQL("FROM KRAJ"))
        USUNREKORD(*country);
    // Reading an empty table must not count as the one read, or the row added next would never be
    // found.
    EXPECT_EQ(kodKraju("kod", "Polska"), "  ");
    add("NO", "NOR", "Norwegia", "Norway");
    EXPECT_EQ(kodKraju("kod", "Norway"), "NO");
    // By now the rows are kept from the lookup of Norway, so this one comes too late.
    add("IS", "ISL", "Islandia", "Iceland");
    EXPECT_EQ(kodKraju("kod", "Iceland"), "  ");
}

TEST_P(Countries, AreGivenToTheHostAsRecordsInTheTablesOrder) {
    EXPECT_EQ(eval("KrajRekord():inicjalizujRepozytorium()[2]:NAZWA"), stored("Węgry"));
    EXPECT_EQ(kodKraju("aKraj"), NIL);

    EXPECT_EQ(kodKraju("ensureKraj"), NIL);
    // Index 2 is Hungary, counted from 1. Changing the kept record in place changes what the next
    // lookup finds, with no write to the table.
    eval("KodKraju():aKraj[2]:EN := 'Magyarorszag'");
    EXPECT_EQ(kodKraju("kod", "Magyarorszag"), "HU");
}

TEST_P(Countries, ComeFromTheTablesThatTheHostPutsIn) {
    eval("oKraj := KrajRekord():new()");
    eval("oKraj:KRAJ := 'AA'");
    eval("oKraj:EN := 'Atlantis'");
    // The NIL entry must be skipped by the search rather than stop it.
    eval("KodKraju():aKraj := {NIL, oKraj}");
    // An entry holds code, name, preposition and locative; wKraju joins the last two with a blank.
    // Niemcy is no longer found, since neither the KRAJ rows nor the built-in list is consulted
    // now.
    eval("KodKraju():aKod := {{'AA', 'Atlantyda', 'na', 'Atlantydzie'}}");

    EXPECT_EQ(kodKraju("kod", "atlantis"), "AA");
    EXPECT_EQ(kodKraju("kod", "Niemcy"), "  ");
    EXPECT_EQ(kodKraju("wKraju", "AA"), "na Atlantydzie");
}

TEST_P(Countries, SurviveTheirSelfCheck) {
    EXPECT_TRUE(passesSelfCheck("KodKrajuXUnit"));
    // The self-check must leave no records of its own behind, so that the next lookup reads the
    // real table.
    EXPECT_EQ(kodKraju("aKraj"), NIL);
    EXPECT_EQ(kodKraju("kod", "Hungary"), "HU");
}

TEST(CountryCodes, FillADropDownWithTheBlankOneSelected) {
    const Value field = eval("PoleZwijane():new(NIL, {0, 0}, {50, 100})");
    EXPECT_EQ(kodKraju("dodajDoPolaZwijanego", field), field);
    EXPECT_EQ(Receiver(field)("pobierzZawartosc"), "  ");
    // A number picks the entry at that position; 24 is PL in a list of 29.
    Receiver{field}("ustawDana", 24);
    EXPECT_EQ(Receiver(field)("pobierzZawartosc"), "PL");
    EXPECT_EQ(kodKraju("pobierz").array().size(), 29U);
}

}  // namespace
}  // namespace vostrel
