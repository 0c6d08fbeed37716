/*
 * Renames a contractor with zmienNaSpecjalnego and checks which rows of the firm's tables follow.
 * Each test fills tables for one or two years, sends the message with the old and new name, then
 * reads the rows back. The third argument clears the contractor's data copied into those rows, and
 * a false fourth one keeps the user from being shown any progress. Several tests also stand on a
 * record first and expect the work area, the year and the busy state to be as before, even after
 * an error.
 */
#include <unistd.h>

#include <filesystem>

#include "platform/runtime/files.hpp"
#include "support/child_process.hpp"
#include "support/firm.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

namespace fs = std::filesystem;

const Receiver kontrahent("Kontrahent");

class ShortNameChange : public FirmTest {
protected:
    // OLD has to be on file, since a contractor unknown to KLIENT is not renamed. The full name
    // and the city are what FillsNullCopiesFromTheOldContractor expects to find in the copies.
    ShortNameChange() { addRow("KLIENT", {{"NAZWA_SKR", "OLD"}, {"NAZWA_PEL", "Z kartoteki"}, {"MIASTO", "Łódź"}}); }

    static Value names(std::string_view table, int year = 2024) { return rowsOf(table, {"NAZWA_SKR"}, year); }

    ScriptedUser user;
};
ON_BOTH_STORAGES(ShortNameChange);

TEST_P(ShortNameChange, ReachesEveryTableAndYear) {
    const Array tables = kontrahent("tabele").array();
    // OLDER begins with OLD, so a match on the beginning of the name would change it too. The
    // second OLD after it shows that the work does not stop at the first match.
    for (const Value& table : tables)
        for (const int year : {2023, 2024})
            for (const char* name : {"OLD", "OLDER", "OLD"})
                addRow(table.text(), {{"NAZWA_SKR", name}}, year);
    standOn("WPISY", 2);
    const ExpectAreaKept kept;

    EXPECT_EQ(kontrahent("zmienNaSpecjalnego", "OLD", "NEW", false), NIL);

    // The group of three may repeat: a table that does not keep its years apart gets the rows of
    // both passes, six in all.
    for (const Value& table : tables)
        for (const int year : {2023, 2024})
            EXPECT_THAT(literal(names(table.text(), year)),
                        ::testing::MatchesRegex(R"(\{(\{"NEW"\}, \{"OLDER"\}, \{"NEW"\}(, )?)+\})"))
                << table << year;
    // The contractor's own record keeps its name; just the rows that refer to it change.
    EXPECT_EQ(names("KLIENT"), eval("{{'OLD'}}"));
    EXPECT_EQ(RokKsiegowy(), 2024);
    EXPECT_EQ(user.activities.back().steps, 16);
    // Equal to steps, so the progress shown was carried through to its end.
    EXPECT_EQ(user.activities.back().done, 16);
    EXPECT_FALSE(user.busy);
}

TEST_P(ShortNameChange, ClearsTheCopiesOnlyWhenAsked) {
    // The second rename starts from MID, and the first leaves KLIENT alone, so MID needs a record
    // of its own.
    addRow("KLIENT", {{"NAZWA_SKR", "MID"}});
    addRow("EKSPORT", {{"NAZWA_SKR", "OLD"}, {"NIP", "1"}, {"MIASTO", "A"}, {"MIEJSCOWOS", "B"}, {"ID_WEW", "w"}});
    addRow("KLIENTP", {{"NAZWA_SKR", "OLD"}, {"NAZWA_SKRF", "OLD"}});
    const auto exported = [] {
        return rowsOf("EKSPORT", {"NAZWA_SKR", "NAZWA_PEL", "NIP", "MIASTO", "MIEJSCOWOS", "ID_WEW"});
    };

    kontrahent("zmienNaSpecjalnego", "OLD", "MID", false, false);
    EXPECT_EQ(exported(), eval("{{'MID', '', '1', 'A', 'B', 'w'}}"));
    kontrahent("zmienNaSpecjalnego", "MID", "NEW", true, false);
    // MIEJSCOWOS is cleared along with MIASTO, but ID_WEW stays.
    EXPECT_EQ(exported(), eval("{{'NEW', '', '', '', '', 'w'}}"));
    // NAZWA_SKRF keeps OLD although it held the same text as NAZWA_SKR.
    EXPECT_EQ(rowsOf("KLIENTP", {"NAZWA_SKR", "NAZWA_SKRF"}), eval("{{'NEW', 'OLD'}}"));
    EXPECT_TRUE(user.activities.empty());
}

TEST_P(ShortNameChange, ClearsTheWholeCopyInEveryTableListedWithOne) {
    const Array tables = kontrahent("tabeleNieTylkoNazwaSkr").array();
    const std::vector<std::string> copy{"NAZWA_PEL", "ADRES", "KOD", "MIASTO", "NIP_KOD", "NIP", "KRAJ"};
    Fields filled{{"NAZWA_SKR", "OLD"}};
    for (const std::string& field : copy)
        filled.push_back({field, "x"});
    for (const Value& table : tables)
        addRow(table.text(), filled);

    kontrahent("zmienNaSpecjalnego", "OLD", "NEW", true);
    for (const Value& table : tables)
        EXPECT_EQ(rowsOf(table.text(), copy), eval("{{'', '', '', '', '', '', ''}}")) << table;
    EXPECT_EQ(kontrahent("tabeleTylkoNazwaSkr"),
              (Array{"ABON", "ABONH", "CENNIK", "BANK", "ZAPLATK", "KASA", "KLIENTS", "SRODKI"}));
}

TEST_P(ShortNameChange, FillsNullCopiesFromTheOldContractor) {
    if (!onSql())
        return;  // a file's fields always hold a value
    runSql("INSERT INTO EKSPORT (NAZWA_SKR, NAZWA_PEL, MIASTO, MIEJSCOWOS) VALUES ('OLD', NULL, '', NULL)");

    kontrahent("zmienNaSpecjalnego", "OLD", "NEW", false);
    // Only NULL is filled: the empty MIASTO stays empty, while MIEJSCOWOS takes the old
    // contractor's MIASTO.
    EXPECT_EQ(rowsOf("EKSPORT", {"NAZWA_PEL", "MIASTO", "MIEJSCOWOS"}), eval("{{'Z kartoteki', '', 'Łódź'}}"));
}

TEST_P(ShortNameChange, DoesNothingForAnUnknownContractorOrTheSameName) {
    addRow("WPISY", {{"NAZWA_SKR", "OLD"}, {"NIP", "1"}});
    addRow("WPISY", {{"NAZWA_SKR", "GONE"}, {"NIP", "2"}});

    // Trailing blanks do not make a new name. Clearing is asked for, so a rename that went ahead
    // would show in the lost NIP.
    kontrahent("zmienNaSpecjalnego", "OLD", "OLD  ", true);
    kontrahent("zmienNaSpecjalnego", "GONE", "NEW", true);
    EXPECT_EQ(rowsOf("WPISY", {"NAZWA_SKR", "NIP"}), eval("{{'OLD', '1'}, {'GONE', '2'}}"));
    EXPECT_FALSE(user.busy);
}

TEST_P(ShortNameChange, RefusesABlankName) {
    // With a blank name on file, the refusal cannot come merely from the contractor being unknown.
    addRow("KLIENT", {{"NAZWA_SKR", ""}, {"NAZWA_PEL", "Bez nazwy"}});
    addRow("CENNIK", {{"NAZWA_SKR", ""}, {"INDEX", "general"}});
    addRow("OBROTYP", {{"NAZWA_SKR", ""}, {"NIP", "1"}}, 2023);
    addRow("WPISY", {{"NAZWA_SKR", "OLD"}, {"NIP", "2"}}, 2023);
    // Covers a table read without a year and two of 2023, so a change to either kind shows.
    const auto everything = [] {
        return Array{rowsOf("CENNIK", {"NAZWA_SKR", "INDEX"}), rowsOf("OBROTYP", {"NAZWA_SKR", "NIP"}, 2023),
                     rowsOf("WPISY", {"NAZWA_SKR", "NIP"}, 2023)};
    };
    const Value before = everything();

    for (const auto& [old, renamed] : {std::pair{"", "NEW"}, {"   ", "NEW"}, {"OLD", ""}, {"OLD", " "}}) {
        kontrahent("zmienNaSpecjalnego", old, renamed, true);
        EXPECT_EQ(everything(), before) << '"' << old << "\" to \"" << renamed << '"';
    }
    EXPECT_TRUE(user.activities.empty());
}

TEST_P(ShortNameChange, TakesTheYearsBeforeItChangesAnything) {
    addRow("CENNIK", {{"NAZWA_SKR", "OLD"}});
    addRow("WPISY", {{"NAZWA_SKR", "OLD"}}, 2023);
    makeRootUnlistable();

    // Giving up root cannot be undone within a process, so it happens in a child. It is needed
    // because root may list a folder whatever its permissions.
    EXPECT_TRUE(ChildProcess([&] {
                    constexpr uid_t nobody = 65534;
                    ASSERT_TRUE(geteuid() != 0 || setuid(nobody) == 0);
                    if (onSql())  // every year is in the one database
                        kontrahent("zmienNaSpecjalnego", "OLD", "NEW", true, false);
                    else
                        EXPECT_THAT(errorOf([] { kontrahent("zmienNaSpecjalnego", "OLD", "NEW", true, false); }),
                                    ::testing::HasSubstr("cannot be listed"));
                }).succeeds());
    // The parent needs access again before it can read the tables.
    fs::permissions(root(), fs::perms::all);
    const Value expected = onSql() ? eval("{{'NEW'}}") : eval("{{'OLD'}}");
    // On files CENNIK still holds OLD, so the failure to list the years came before the first
    // change.
    EXPECT_EQ(names("CENNIK"), expected);
    EXPECT_EQ(names("WPISY", 2023), expected);
}

TEST_P(ShortNameChange, SkipsAMissingTableButNotOneThatFails) {
    dropTable("ABON");
    removeFile(root() + "/2023/KASA.dbf");  // on files, a year without the table; on SQL, nothing
    addRow("KASA", {{"NAZWA_SKR", "OLD"}});
    addRow("WPISY", {{"NAZWA_SKR", "OLD"}}, 2023);
    if (onSql())
        runSql("CREATE TRIGGER refuse BEFORE UPDATE ON WPISY BEGIN SELECT RAISE(ABORT, 'WPISY is closed'); END");
    else
        replaceFile(root() + "/2023/WPISY.dbf", "damaged");
    standOn("KLIENT", 1);
    const ExpectAreaKept kept;

    EXPECT_THAT(errorOf([] { kontrahent("zmienNaSpecjalnego", "OLD", "NEW", true); }), ::testing::HasSubstr("WPISY"));
    // The error in WPISY does not take back the change already made in KASA.
    EXPECT_EQ(names("KASA"), eval("{{'NEW'}}"));
    EXPECT_EQ(RokKsiegowy(), 2024);
    EXPECT_FALSE(user.busy);
}

}  // namespace
}  // namespace vostrel
