/*
 * Starts the host program as a separate process against a firm in a temporary folder and compares
 * its output lines, errors and exit status. The fixture makes that firm for each test, with the
 * years 2023 and 2024, keeping its tables either in one SQLite file or in DBF files as the test
 * parameter says. Scripts reach the host through standard input, a file or `-e` arguments. As each
 * run is a new process, whatever a later run reads has come from the disk.
 */
#include "support/firm.hpp"

#include <sys/resource.h>

#include <filesystem>

#include "host/host_process.hpp"
#include "platform/runtime/files.hpp"
#include "support/child_process.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class HostOnAFirm : public ::testing::TestWithParam<FirmStorage> {
protected:
    // A fatal failure here keeps the test body from running, so the tests can take the firm as
    // made.
    void SetUp() override { ASSERT_EQ(init("2023,2024").status, 0); }

    static bool onSql() { return GetParam() == FirmStorage::sql; }

    // The two commands also put the options in different places, before and after the folder, so
    // both orders are exercised. Tests call it again on the same root to add years.
    HostRun init(const std::string& years) const {
        return onSql() ? runHost({"init", "--years", years, root, "--sql"}) : runHost({"init", root, "--years", years});
    }

    // Must stay above `root`: members are initialised in the order of their declaration, and
    // `root` is built from it. The blank and the apostrophe in the firm's name put the quoting of
    // paths to the test everywhere.
    const TemporaryFolder folder;
    const std::string root = folder / "Jan's firm";
};
ON_BOTH_STORAGES(HostOnAFirm);

TEST_P(HostOnAFirm, MakesTheTablesOfTheChosenStorage) {
    // The year folders exist on either storage. With DBF files KLIENT lies at the root, being
    // shared by the years, and WPISY lies in a year's folder.
    EXPECT_TRUE(isFolder(root + "/2023"));
    EXPECT_EQ(pathExists(root + "/firma.sqlite"), onSql());
    EXPECT_EQ(pathExists(root + "/KLIENT.dbf"), !onSql());
    EXPECT_EQ(pathExists(root + "/2024/WPISY.dbf"), !onSql());
}

TEST_P(HostOnAFirm, StartsInTheNewestYearUnlessOneIsGiven) {
    // The last five characters are the four digits of the year and the closing backslash, as in
    // `2024\`.
    const std::string year = "{RokKsiegowy, Right(KatalogDanych, 5)}";
    EXPECT_THAT(runHost({"--root", root}, year).lines(), ElementsAre(R"({2024, "2024\"})"));
    EXPECT_THAT(runHost({"--root", root, "--year", "2023"}, year).lines(), ElementsAre(R"({2023, "2023\"})"));
}

TEST_P(HostOnAFirm, AddsRowsThatOutliveTheProcessAndAnotherInit) {
    const HostRun adding = runHost({"--root", root}, R"(
        area := OTWORZZBIOR("KLIENT")
        AddRow("WPISY", {{"NAZWA_SKR", "ŻUBR"}, {"brutto", 12.5}}, 2023)
        Select() == area
        AddRow("WPISY", {{"BRUTTO", "much"}})
        AddRow("WPISY", {"BRUTTO", 1}))");
    EXPECT_THAT(adding.lines(), ElementsAre("1", ".T."));
    EXPECT_THAT(adding.errors, HasSubstr("line 5: "));
    EXPECT_THAT(adding.errors, HasSubstr("line 6: AddRow: argument 2 must be an array whose element 1 is an array"));

    // 2023 is there already and must keep its row, while 2025 is new and becomes the newest year,
    // in which the next run starts.
    ASSERT_EQ(init("2023,2025").status, 0);

    // The failed calls named no year, so a row left by them would be in 2024, the newest year at
    // that time; the first answer shows there is none. The good row was given `brutto` in small
    // letters and 12.5, and reads back as BRUTTO with two decimals.
    const HostRun reading = runHost({"--root", root}, R"(
        {RokKsiegowy, XQLEXISTS("FROM WPISY WHERE ROK={1}", 2024)}
        found := XQL("FROM WPISY WHERE ROK={1}", 2023)
        {Trim(NAZWA_SKR), BRUTTO, ROK})");
    EXPECT_THAT(reading.lines(), ElementsAre("{2025, .F.}", R"({"ŻUBR", 12.50, 2023})"));
}

TEST_P(HostOnAFirm, NamesAFileThatMayGrowNoFurtherAndGoesOn) {
    ChildProcess limited([&] {
        // A limit holds for the process that sets it and those it starts, so it is set in the
        // child and the host inherits it. With the hard limit equal to the soft one, the host
        // cannot raise it again without privileges.
        const rlimit size{40'000, 40'000};
        setrlimit(RLIMIT_FSIZE, &size);
        const HostRun run = runHost({"--root", root}, R"(
            AddRow("WPISY", {{"NOTATKI", FILL("", 50000) + "x"}})
            XQLEXISTS("FROM WPISY"))");
        // A write past the limit also raises SIGXFSZ, which ends a process by default and would
        // show here as 128 and more. Status 1 means that the host met the failure as an error of
        // one line and ran the next.
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.errors, HasSubstr(onSql() ? "firma.sqlite" : "WPISY.dbt"));
        EXPECT_THAT(run.lines(), ElementsAre(".F."));
    });
    EXPECT_TRUE(limited.succeeds());
}

TEST_P(HostOnAFirm, RefusesToMakeTheOtherStorageBesideItsTables) {
    // Pairs each path below the root with its size, 0 for a folder, so that a file added, removed
    // or resized shows as a difference.
    const auto files = [&] {
        std::vector<std::pair<std::string, std::uintmax_t>> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            found.emplace_back(entry.path(), entry.is_regular_file() ? entry.file_size() : 0);
        return found;
    };
    const auto before = files();

    // The year asked for is new too: a refusal that came after the folder 2025 was made would show
    // in the second listing.
    const HostRun run =
        onSql() ? runHost({"init", root, "--years", "2025"}) : runHost({"init", root, "--years", "2025", "--sql"});

    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_THAT(run.errors, HasSubstr(root + (onSql() ? ": holds a firm whose tables are in " + root + "/firma.sqlite"
                                                      : ": holds a firm whose tables are DBF files")));
    EXPECT_EQ(files(), before);
}

TEST_P(HostOnAFirm, NamesOnlyTheTableWhereTheFirmLacksOne) {
    std::filesystem::remove_all(root + "/2023");
    std::filesystem::remove_all(root + "/2024");

    const HostRun run = runHost({"--root", root, "--today", "2024-05-10"}, R"(
        AddRow("KLIENT", {{"NAZWA_SKR", "ŻUBR"}})
        AddRow("WPISY", {{"NAZWA_SKR", "ŻUBR"}})
        XQLEXISTS("FROM WPISY WHERE ROK={1}", 2024))");

    // A year is the firm's by its folder, on either storage: the database would take any year.
    EXPECT_THAT(run.lines(), ElementsAre("1", ".F."));
    EXPECT_EQ(run.errors, "line 3: there is no table WPISY in the year 2024\n");
}

TEST_P(HostOnAFirm, SaysOnceThatAYearFolderGivenAsTheRootHoldsNoFirm) {
    const std::string script = "XQLEXISTS('FROM WPISY')\nKontrahent():nazwa('ABC')\nXQLEXISTS('FROM KLIENT')";
    const HostRun run = runHost({"--root", root + "/2024"}, script);
    EXPECT_THAT(run.lines(), ElementsAre(".F.", R"("")", ".F."));
    // This is a notice and not an error: it has no line number and the status stays 0. The last
    // query, on another table, does not repeat it.
    EXPECT_EQ(run.errors,
              "there is no table WPISY: " + root +
                  "/2024 holds no firm (no year folder and no firma.sqlite); vostrel-host init makes one\n");
    EXPECT_EQ(run.status, 0);

    // The answers are the same for tables that are there but empty, so only the notice tells the
    // two cases apart.
    const HostRun atTheRoot = runHost({"--root", root}, script);
    EXPECT_THAT(atTheRoot.lines(), ElementsAre(".F.", R"("")", ".F."));
    EXPECT_EQ(atTheRoot.errors, "");
}

TEST_P(HostOnAFirm, RefusesAScriptLineThatIsNotUtf8AndWritesNothing) {
    // As saved in Polish Windows' code page, where "GĘŚ" happens to be UTF-8 too, and "Zażółć" is not.
    const std::string inCp1250 = R"(AddRow("KLIENT", {{"NAZWA_SKR", "G)"
                                 "\xCA\x8C"
                                 R"("}, {"NAZWA_PEL", "Za)"
                                 "\xBF\xF3\xB3\xE6"
                                 R"("}}))";
    const std::string written = R"(XQLEXISTS("FROM KLIENT"))";
    const std::string script = folder / "cp1250.txt";
    replaceFile(script, "n := 1\n" + inCp1250 + "\n" + written + "\n");
    for (const auto& [arguments, input] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--root", root, script}, ""},
             {{"--root", root, "-e", "n := 1", "-e", inCp1250, "-e", written}, ""},
             {{"--root", root}, "n := 1\n" + inCp1250 + "\n" + written + "\n"}}) {
        // The counts 3, 8 and 2 differ, which is enough to tell the cases apart in a failure.
        SCOPED_TRACE(arguments.size());
        const HostRun run = runHost(arguments, input);
        EXPECT_EQ(run.errors, "line 2: a script must be UTF-8, and this line is not\n");
        EXPECT_THAT(run.lines(), ElementsAre(".F."));
        EXPECT_EQ(run.status, 1);
    }
    const HostRun json = runHost({"--json", "--root", root, script});
    EXPECT_THAT(json.lines(), ElementsAre(R"({"value": 1})",
                                          R"({"error": "a script must be UTF-8, and this line is not", "line": 2})",
                                          R"({"value": false})"));

    const HostRun inUtf8 = runHost({"--root", root}, R"(
        AddRow("KLIENT", {{"NAZWA_SKR", "GĘŚ"}, {"NAZWA_PEL", "Zażółć"}})
        found := XQL("FROM KLIENT WHERE NAZWA_SKR={1}", "GĘŚ")
        Trim(NAZWA_PEL))");
    EXPECT_THAT(inUtf8.lines(), ElementsAre("1", R"("Zażółć")"));
    EXPECT_EQ(inUtf8.errors, "");
}

TEST_P(HostOnAFirm, ReportsAnInitThatFails) {
    // A plain file in the place of the year's folder makes init fail at its work. That gives
    // status 1, where a refused command gives 2.
    replaceFile(root + "/2025", "a file where the folder should be");
    const HostRun run = init("2025");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.errors, HasSubstr(root + "/2025"));
}

}  // namespace
}  // namespace vostrel
