/*
 * Checks how a firm's accounting years are found from the entries in its root folder, how the user
 * picks one, and which of them the bookkeeping rules may write in. Plain tests need only a
 * temporary root, a current year and a fixed date. The choice runs against a scripted user, whose
 * actions must be queued before the window is served. The rule tests use a whole firm on both
 * storages, and demand that copies of years, removed years and an unreadable root leave the data
 * as they were.
 */
#include <unistd.h>

#include <filesystem>

#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/dictionary.hpp"
#include "platform/runtime/binding.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/files.hpp"
#include "platform/storage/dbf/dbf_storage.hpp"
#include "settlements/fixture.hpp"
#include "support/child_process.hpp"
#include "support/messages.hpp"
#include "support/scripted_user.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const Receiver daneRoczne("DaneRoczne");

class Years : public ::testing::Test {
protected:
    Years() {
        // The root is kept with its trailing separator, since names are appended to it directly.
        KatalogKorzenia() = root.path() + '\\';
        RokKsiegowy() = 2022;
        // The search for the last year ends at today's year, so the date is fixed to keep the
        // tests from changing with the calendar.
        fixToday({2025, 6, 1});
    }

    void addFolders(std::initializer_list<const char*> names) const {
        for (const char* name : names)
            makeFolder(root / name);
    }

    TemporaryFolder root;
};

TEST_F(Years, AreTheEntriesNamedByPlainNumbers) {
    // Leading zeros, blanks, letters and a number too large for an int rule a name out. 999 is
    // plain and counts.
    addFolders({"2019", "2021", "999", "kopia", "0", "02022", "2023a", "2023 b", " 2019", "99999999999"});
    // A file named 2020 counts as a year just as a folder does.
    replaceFile(root / "2020", "");

    EXPECT_EQ(daneRoczne("dostepneLata"), (Array{999, 2019, 2020, 2021}));
    EXPECT_EQ(daneRoczne("istnieje", 2020), true);
    EXPECT_EQ(daneRoczne("istnieje", 2022), false);
    EXPECT_EQ(daneRoczne("ostatniRok", 2021), true);
    EXPECT_EQ(daneRoczne("ostatniRok", 2020), false);
    // Without an argument the current year 2022 is asked about, and it has no entry.
    EXPECT_EQ(daneRoczne("ostatniRok"), false);
}

TEST_F(Years, AreSearchedFrom2000UpToToday) {
    // This must run while the root is empty: with no year to compare, any year is the last.
    EXPECT_EQ(daneRoczne("ostatniRok", 1234), true);
    addFolders({"1999", "2000", "2025", "2026"});

    EXPECT_EQ(daneRoczne("pobierzPierwszyRok"), 2000);
    // 2026 exists but lies after the fixed date; the next call raises the bound to 2030 and finds
    // it.
    EXPECT_EQ(daneRoczne("pobierzOstatniRok"), 2025);
    EXPECT_EQ(daneRoczne("pobierzOstatniRok", 2030), 2026);
    // A bound before 2000 leaves nothing to search, so the answer is 0 although the folder 1999
    // exists.
    EXPECT_EQ(daneRoczne("pobierzOstatniRok", 1999), 0);
    EXPECT_EQ(daneRoczne("istniejaJakiekolwiekDane"), true);
    EXPECT_EQ(daneRoczne("istniejaJakiekolwiekDane", 1999), false);
}

class YearChoice : public Years {
protected:
    YearChoice() { addFolders({"2019", "2020", "2021", "2022", "2023"}); }

    ScriptedUser user;
    std::vector<int> chosen;
    // Collects the year passed on, so an empty list proves that the choice never continued.
    Block onChosen = makeBlock([this](int year) { chosen.push_back(year); });
};

TEST_F(YearChoice, OutlivesTheCallAndOffersTheCurrentYear) {
    user.willDo({"OK"});
    // Not modal: the call returns at once, and the block runs only when the window is served
    // later. A lone number is the first year offered, so 2021 gives three items, and OK takes the
    // current 2022.
    EXPECT_EQ(daneRoczne("wybierzRok", 2021, onChosen, NIL, "Skąd przenieść?"), NIL);
    EXPECT_THAT(chosen, IsEmpty());
    serveShownWindows();

    EXPECT_THAT(chosen, ElementsAre(2022));
    EXPECT_EQ(user.windows.at(0).title, "Wybierz rok księgowy");
    EXPECT_THAT(user.windows.at(0).labels, ElementsAre("Skąd przenieść?", "Rok księgowy"));
    EXPECT_EQ(user.windows.at(0).items, (std::vector<Dialog::Item>{{"2021"}, {"2022"}, {"2023"}}));
    // The question adds a line, making the window 105 high; without one it is 75.
    EXPECT_THAT(user.layouts.at(0),
                ElementsAre("OknoModalne {430, 105}", "Napis {10, 75}", "Napis {10, 45}",
                            "PoleZwijane {150, -125} {270, 190} focus", "PrzyciskZIkona {110, 10} {100, 25} OK icon 9",
                            "PrzyciskZIkona {220, 10} {100, 25} Anuluj icon 24"));
}

TEST_F(YearChoice, WhenModalContinuesOnlyAfterOk) {
    // Three scripts for three windows, used in the order of the calls below.
    user.willDo({2, "OK"});
    user.willDo({"Anuluj"});
    user.willDo({"OK"});
    // NIL leaves the range open at the start, so 2019 and 2020 are offered and item 2 is 2020. A
    // blank question counts as none.
    daneRoczne("wybierzRok", Array{NIL, 2020}, onChosen, true, " ");
    daneRoczne("wybierzRok", NIL, onChosen, true);
    // OK is pressed, but a text cannot be run as a block, so nothing is added.
    daneRoczne("wybierzRok", NIL, "no block", true);

    EXPECT_THAT(chosen, ElementsAre(2020));
    EXPECT_EQ(user.windows.at(0).items.size(), 2U);
    EXPECT_EQ(user.windows.at(0).marked, 1);
    EXPECT_EQ(user.layouts.at(0).front(), "OknoModalne {430, 75}");
}

// A single year in the range goes straight to the block, modal or not. A range without years, here
// from 2024 on, does not call it at all.
TEST_F(YearChoice, AsksNothingAboutOneYearOrNone) {
    daneRoczne("wybierzRok", Array{2020, 2020}, onChosen, true);
    daneRoczne("wybierzRok", Array{2023}, onChosen);
    daneRoczne("wybierzRok", 2024, onChosen);
    serveShownWindows();

    EXPECT_THAT(chosen, ElementsAre(2020, 2023));
    EXPECT_THAT(user.windows, IsEmpty());
}

/// The firm's years, as the rules that write in them see them.
class FirmYears : public SettlementTest {
protected:
    ScriptedUser user;
    const Receiver kontrahent{"Kontrahent"};
    const Receiver entries{"FunkcjeKsiegowe"};
};
ON_BOTH_STORAGES(FirmYears);

TEST_P(FirmYears, ThatRulesWriteInAreTheFoldersOfFourDigits) {
    // A copy of 2024's folder that the user made before a risky change, named by its date. On SQL its files are
    // what another program keeps there; the database is not copied.
    const std::string copy = root() + "/20240131";
    // The name is a plain number, so it passes as a year in the list; the rules have to tell it
    // apart by its length.
    makeFolder(copy);
    for (const TableDefinition& table : dictionary())
        if (table.perYear())
            createDbfTable(dbfTablePath(copy, table.name), table.layout);
    addRow("KLIENT", {{"NAZWA_SKR", "ŻUBR"}});
    for (const int year : {2024, 20240131}) {
        // Both rows carry ROK 2024, so only the folder tells the copy from the real year.
        addRow("WPISY", entry({{"ROK", 2024}, {"BRUTTO", 100}}), year);
        pay(40, now, {{"ROK", 2024}}, year);
    }

    kontrahent("zmienNaSpecjalnego", "ŻUBR", "ABC", false, false);
    // The maintenance run asks before it starts, and would do nothing without this answer.
    user.willAnswer({ScriptedUser::yes});
    settlements("aktualizujZaplaconoWszystkichDokumentow");

    const auto rowsOfYear = [](int year) {
        return Array{rowsOf("WPISY", {"NAZWA_SKR", "WARTOSC_Z"}, year), rowsOf("ZAPLATK", {"NAZWA_SKR"}, year)};
    };
    // The real year shows both rules at work: the new name, and 40 as the amount paid. The copy
    // keeps the old name and 0.
    EXPECT_EQ(rowsOfYear(2024), eval("{{{'ABC', 40}}, {{'ABC'}}}"));
    EXPECT_EQ(rowsOfYear(20240131), eval("{{{'ŻUBR', 0}}, {{'ŻUBR'}}}"));
    // The copy is still listed as a year, so being listed is not what permits writing.
    EXPECT_EQ(daneRoczne("dostepneLata"), (Array{2023, 2024, 20240131}));
}

// Messages that would add or copy rows raise an error naming the absent table. Removing or
// recalculating a payment does nothing and answers NIL. Removing or editing by UID tells the user
// that the document was not found and answers the receiver.
TEST_P(FirmYears, ThatTheFirmLacksAreWrittenByNoRule) {
    // Rows of 1999 stay in the database when the year's folder is gone, and another program may write such rows.
    createFirm(root(), {1999}, GetParam());
    const Fields of1999{{"ROK", 1999}, {"UID", "U000001999"}, {"BRUTTO", 100}};
    addRow("KLIENTP", {{"NAZWA_SKRF", "ŻUBR"}, {"ROLA", 1}});
    addRow("WPISY", entry(of1999), 1999);
    addRow("DZIENNIK", entry(of1999), 1999);
    pay(40, now, {{"ROK", 1999}}, 1999);
    std::filesystem::remove_all(root() + "/1999");
    const auto rowsOf1999 = [] {
        Array rows;
        for (const auto& [table, field] :
             {std::pair{"WPISY", "WARTOSC_Z"}, {"DZIENNIK", "WARTOSC_Z"}, {"ZAPLATK", "KWOTA"}, {"OBROTYP", "ROLA"}})
            for (const RowView& row : XQL("FROM " + std::string(table) + " WHERE ROK={1}", 1999))
                rows.add(Array{table, row.value(field)});
        return rows;
    };
    const Value before = rowsOf1999();
    // On SQL one row each of WPISY, DZIENNIK and ZAPLATK outlives the folder; on files they went
    // with it.
    EXPECT_EQ(before.array().size(), onSql() ? 3U : 0U);
    // A current row whose paid amount of 10 has no payments behind it: a rule that fell back to
    // this year would recalculate or copy it.
    standOn("WPISY", entry({{"BRUTTO", 100}, {"WARTOSC_Z", 10}}));
    const ExpectAreaKept kept;

    const std::string lacking = "there is no table " + yearFolder(1999);
    EXPECT_THAT(errorOf([&] { kontrahent("wstawPodmiotyDoDokumentuMagazynowego", "ŻUBR", 1999, "FA ", 0, 1); }),
                EndsWith(lacking + "OBROTYP"));
    EXPECT_THAT(errorOf([&] { settlements("wprowadzZaplateDoDokumentu", 1999); }), EndsWith(lacking + "ZAPLATK"));
    for (const char* message : {"copyRecord", "moveRecord"})
        EXPECT_THAT(errorOf([&] { entries(message, "WPISY", yearFolder(1999) + "DZIENNIK"); }),
                    EndsWith(lacking + "DZIENNIK"));
    EXPECT_EQ(settlements("usunZaplateDoDokumentu", 1999), NIL);
    EXPECT_EQ(settlements("aktualizujZaplacono", "ŻUBR", "FV 1", issued, 1999), NIL);
    EXPECT_EQ(entries("usunDokumentKsiegowyWgUID", "DZIENNIK", 1999, "U000001999"), eval("FunkcjeKsiegowe()"));
    EXPECT_EQ(entries("edytujDokumentKsiegowyWgUID", "WPISY", 1999, "U000001999"), eval("FunkcjeKsiegowe()"));

    EXPECT_THAT(user.failures,
                ElementsAre("Nie odnaleziono dokumentu do usunięcia.", "Nie odnaleziono dokumentu do edycji."));
    EXPECT_THAT(user.questions, IsEmpty());
    EXPECT_EQ(rowsOf1999(), before);
    // A failed write must not create the folder again, since that would bring the year back.
    EXPECT_FALSE(pathExists(root() + "/1999"));
    EXPECT_EQ(rowsOf("WPISY", {"WARTOSC_Z"}), eval("{{10}}"));
    EXPECT_EQ(rowsOf("ZAPLATK", {"KWOTA"}), Array());
}

TEST_P(FirmYears, ThatCannotBeListedGiveNoMaintenanceRunDone) {
    namespace fs = std::filesystem;
    // The stored 9 disagrees with the payment of 40, so any recalculation would show.
    addRow("WPISY", entry({{"BRUTTO", 100}, {"WARTOSC_Z", 9}}));
    pay(40, now);
    makeRootUnlistable();

    EXPECT_TRUE(ChildProcess([&] {
                    constexpr uid_t nobody = 65534;
                    // Root may list a folder whatever its permissions, so the privilege is given
                    // up first. That cannot be undone within a process, which is why a child does
                    // it.
                    ASSERT_TRUE(geteuid() != 0 || setuid(nobody) == 0);
                    user.willAnswer({ScriptedUser::yes});
                    EXPECT_THAT(errorOf([&] { settlements("aktualizujZaplaconoWszystkichDokumentow"); }),
                                HasSubstr("cannot be listed"));
                    EXPECT_THAT(user.notices, IsEmpty());
                    // The busy sign must be taken down even though the run ends in an error.
                    EXPECT_FALSE(user.busy);
                }).succeeds());
    // The parent needs access again to read the tables.
    fs::permissions(root(), fs::perms::all);
    EXPECT_EQ(column("WPISY", "WARTOSC_Z"), Array{9});
}

}  // namespace
}  // namespace vostrel
