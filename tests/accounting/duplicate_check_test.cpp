/*
 * Looks for entries that repeat a given one in WPISY and DZIENNIK of the accounting year and the
 * year before, on files and on SQL. A test sets the firm's settings, adds rows and stands on the
 * entry to examine; a checker takes its values from that record, and `sprawdz` searches and
 * describes the finds. The search also fills `aDuplikaty`, which begins with the examined entry's
 * own identifier, so the finds start at position 2.
 */
#include "platform/runtime/files.hpp"
#include "support/firm.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using ::testing::AnyOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

const Receiver sprawdzDuplikat("SprawdzDuplikat");

class Duplicates : public FirmTest {
protected:
    /// One invoice, but for the changes.
    static Fields invoice(const Fields& changes = {}) {
        Fields fields{
            {"NUMER_DOK", "FV 12/2024"}, {"NAZWA_SKR", "ALFA"},      {"NAZWA_PEL", "Alfa SA"}, {"NIP_KOD", "PL"},
            {"NIP", "1111111111"},       {"DATA", Date(2024, 3, 5)}, {"BRUTTO", 100},          {"UID", "0000000000"}};
        // A change must name one of the fields above, because the result of the search is
        // dereferenced without a check for the end.
        for (const FieldValue& change : changes)
            *std::ranges::find(fields, change.field, &FieldValue::field) = change;
        return fields;
    }

    // Writes all seven settings, also those that are not listed, so that nothing stays on from the
    // previous case.
    static void switchOn(const std::vector<std::string>& settings) {
        for (const std::string code : {"NUM", "NUMD", "SKR", "NIP", "PNPN", "DD", "WA"})
            eval("oUstawieniaFirmy").object()->assign("DUPL_" + code, std::ranges::count(settings, code) > 0);
    }

    // Fills a new checker from the current record. The optional arguments are the entry's year,
    // table and record number; with record 0 the entry is found as a duplicate of itself.
    template <class... Place>
    static Receiver checkOfCurrent(const Place&... place) {
        return Receiver(sprawdzDuplikat("new"))("uzpelnijZDB", place...);
    }
};
ON_BOTH_STORAGES(Duplicates);

TEST_P(Duplicates, MatchByWhatTheSettingsCompare) {
    struct Case {
        std::vector<std::string> settings;
        Fields candidate;
        bool matches;
        Fields examined = {};
    };
    const Fields noNip{{"NIP_KOD", ""}, {"NIP", ""}};
    const Fields noNipOtherName{{"NIP_KOD", ""}, {"NIP", ""}, {"NAZWA_PEL", "Beta"}};
    // Without settings the normalised number and the exact short name must agree. NUM and SKR drop
    // these two, NUMD compares the number as written apart from a leading blank, and NIP, DD and
    // WA add the tax number, the date and the gross amount. Blank tax numbers agree, unless PNPN
    // then asks for the same full name. NUM alone finds nothing, even between equal entries.
    const std::vector<Case> cases{
        {{}, {{"NUMER_DOK", "12-2024"}, {"NIP", "2"}, {"DATA", Date()}, {"BRUTTO", 1}}, true},
        {{}, {{"NUMER_DOK", "12/A/2024"}}, false},
        {{}, {{"NUMER_DOK", "ż 98765-43210"}}, true, {{"NUMER_DOK", "Ż/9876543210"}}},
        {{}, {{"NUMER_DOK", "b/n"}}, true, {{"NUMER_DOK", "BN"}}},
        {{}, {{"NAZWA_SKR", "Alfa"}}, false},
        {{"SKR"}, {{"NAZWA_SKR", "BETA"}}, true},
        {{"NUMD"}, {{"NUMER_DOK", "12/2024"}}, false},
        {{"NUMD"}, {{"NUMER_DOK", " FV 12/2024"}}, true},
        {{"NIP"}, {{"NIP_KOD", ""}, {"NIP", "111-111-11-11"}}, true},
        {{"NIP"}, {{"NIP_KOD", "DE"}}, false},
        {{"NIP"}, noNipOtherName, true, noNip},
        {{"NIP", "PNPN"}, noNipOtherName, false, noNip},
        {{"NIP", "PNPN"}, noNip, true, noNip},
        {{"NIP", "PNPN"}, {{"NAZWA_PEL", "Beta"}}, true},
        {{"DD"}, {{"DATA", Date(2024, 3, 6)}}, false},
        {{"WA"}, {{"BRUTTO", 100.01_dec}}, false},
        {{"DD", "WA"}, {}, true},
        {{"NUM"}, {}, false},
        {{"NUM", "NIP"}, {{"NUMER_DOK", "7"}}, true},
        {{"NUM", "DD"}, {{"NUMER_DOK", "7"}}, true},
        {{"NUM", "WA"}, {{"NUMER_DOK", "7"}}, true},
        {{"NUM", "WA"}, {{"NUMER_DOK", "7"}, {"BRUTTO", 100.01_dec}}, false},
    };
    const RowView candidate = standOn("WPISY", invoice());
    // Stood on last, so that this is the current record, which a check without arguments examines.
    const RowView examined = standOn("DZIENNIK", invoice());
    const ExpectAreaKept kept;
    for (const Case& tried : cases) {
        switchOn(tried.settings);
        candidate.set(invoice(tried.candidate));
        examined.set(invoice(tried.examined));
        EXPECT_EQ(checkOfCurrent()("sprawdz").array().size(), tried.matches ? 1U : 0U) << &tried - cases.data();
    }
}

TEST_P(Duplicates, AreDescribedAndIdentifiedInBothTablesOfTwoYears) {
    addYears({2022});
    const RowView examined = standOn("WPISY", invoice({{"UID", "examined00"}}));
    const int older = addRow("WPISY", invoice({{"UID", "older00000"}, {"NIP_KOD", ""}}), 2023);
    const int posted = addRow("DZIENNIK", invoice({{"UID", "posted0000"}, {"BRUTTO", 1234.5_dec}}));
    addRow("WPISY", invoice(), 2022);
    const Receiver check = checkOfCurrent(NIL, "WPISY");
    check("sprawdz");

    // The second search starts afresh and finds two again, not four. The entry of 2022 lies
    // outside the two years, and only the find from another year than the accounting year has its
    // year named.
    EXPECT_EQ(check("sprawdz"),
              (Array{"FV 12/2024 dla ALFA PL1111111111 z dnia 05-03-2024 na kwotę 1234.50",
                     "FV 12/2024 dla ALFA 1111111111 z dnia 05-03-2024 na kwotę 100.00 (zaksięgowany w roku 2023)"}));
    EXPECT_EQ(check("aDuplikaty"),
              (Array{sprawdzDuplikat("identyfikatorDuplikatu", 2024, "WPISY", examined.recordNumber(), "examined00"),
                     Array{2024, "DZIENNIK", posted, "posted0000"}, Array{2023, "WPISY", older, "older00000"}}));
    EXPECT_EQ(checkOfCurrent(NIL, "WPISY", 0)("sprawdz").array().size(), 3U);
    EXPECT_THAT(checkOfCurrent(2023, "WPISY", 0)("sprawdz").array().at(1).text(), HasSubstr("w roku 2023"));
}

TEST_P(Duplicates, EndAtTheEleventh) {
    for (int i = 0; i < 12; ++i)
        addRow("DZIENNIK", invoice());
    addRow("WPISY", invoice());
    standOn("DZIENNIK", invoice());
    const ExpectAreaKept kept;
    const Receiver check = checkOfCurrent();

    // Ten descriptions and a closing line for the eleventh find, but identifiers of the examined
    // entry and of all eleven. The last is record 11 of DZIENNIK, so that table is read before
    // WPISY.
    EXPECT_EQ(check("sprawdz").array().size(), 11U);
    EXPECT_EQ(check("aPowtorzony").array().at(11), "i więcej...");
    EXPECT_EQ(check("aDuplikaty").array().size(), 12U);
    EXPECT_EQ(check("aDuplikaty").array().at(12), (Array{2024, "DZIENNIK", 11, "0000000000"}));
}

TEST_P(Duplicates, AreSoughtByWhatTheHostAssigns) {
    addRow("WPISY", invoice());
    switchOn({"SKR", "WA"});
    const Receiver check = sprawdzDuplikat("new");
    EXPECT_EQ(check("nRazem"), NIL);
    EXPECT_EQ(check("sprawdz"), Array());
    EXPECT_EQ(check("aDuplikaty"), Array());

    check.object().assign("cNumerDokumentu", "12/2024");
    check.object().assign("nRazem", 100.004_dec);
    check("sprawdz");
    // An entry that was assigned and not read has no record: its identifier holds the accounting
    // year, an empty table name and record 0.
    EXPECT_EQ(check("aDuplikaty").array().at(1), (Array{2024, "", 0, ""}));
}

TEST_P(Duplicates, WithoutTheNumberWalkEveryEntryOfTheTwoYearsOnEitherStorage) {
    addYears({2022});
    switchOn({"NUM", "WA"});
    addRow("WPISY", invoice(), 2022);
    // Found in spite of its other number, because NUM takes the number out of the comparison; the
    // entry of 99 differs in its amount.
    const int older = addRow("DZIENNIK", invoice({{"NUMER_DOK", "inny"}}), 2023);
    addRow("DZIENNIK", invoice({{"BRUTTO", 99}}));
    standOn("WPISY", invoice());
    const ExpectAreaKept kept;
    const Receiver check = checkOfCurrent(NIL, "WPISY");

    EXPECT_EQ(check("sprawdz").array().size(), 1U);
    EXPECT_EQ(check("aDuplikaty").array().at(2), (Array{2023, "DZIENNIK", older, "0000000000"}));
}

TEST_P(Duplicates, AFullScanPassesOverMissingAndDamagedFiles) {
    if (onSql())
        GTEST_SKIP() << "only files are scanned";
    const ScriptedUser user;
    eval("Diagnostyka():wlaczona := .T.");
    switchOn({"NUM", "DD"});
    replaceFile(root() + "/2024/WPISY.dbf", "damaged");
    removeFile(root() + "/2023/DZIENNIK.dbf");
    // The only match lies in the table that is read last, so the search must get past the damaged
    // table and the missing one.
    addRow("WPISY", invoice(), 2023);
    standOn("DZIENNIK", invoice());
    const ExpectAreaKept kept;

    EXPECT_EQ(checkOfCurrent()("sprawdz").array().size(), 1U);
    EXPECT_THAT(user.traces,
                ElementsAre(HasSubstr("WPISY.dbf"), "Nie istnieje " + KatalogKorzenia() + "2023\\DZIENNIK.dbf"));
}

TEST_P(Duplicates, PassOverAnEarlierYearsTableThatCannotBeOpenedWhateverTheyCompare) {
    addRow("DZIENNIK", invoice());
    addRow("WPISY", invoice(), 2023);
    // An SQL firm keeps every year in one database: no year's table can be damaged alone.
    if (!onSql()) {
        removeFile(root() + "/2023/DZIENNIK.dbt");
        std::string header = readFile(root() + "/2023/WPISY.dbf").value();
        header.replace(0, 12, 12, '\xff');
        replaceFile(root() + "/2023/WPISY.dbf", header);
    }
    const ScriptedUser user;
    eval("Diagnostyka():wlaczona := .T.");
    standOn("WPISY", invoice());
    const ExpectAreaKept kept;

    for (const std::vector<std::string>& settings : {std::vector<std::string>{}, {"NUM", "NIP"}, {"NUM", "DD"}}) {
        switchOn(settings);
        EXPECT_EQ(checkOfCurrent(NIL, "WPISY")("sprawdz").array().size(), onSql() ? 2U : 1U) << settings.size();
    }
    // Three searches each meet the two tables of 2023 that cannot be opened, which makes six
    // traces.
    EXPECT_THAT(user.traces, SizeIs(onSql() ? 0 : 6));
    EXPECT_THAT(user.traces, Each(AnyOf(HasSubstr("2023/DZIENNIK.dbt"), HasSubstr("2023/WPISY.dbf"))));
}

}  // namespace
}  // namespace vostrel
