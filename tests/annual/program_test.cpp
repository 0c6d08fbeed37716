#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/files.hpp"
#include "platform/tekra/diagnostics.hpp"
#include "support/messages.hpp"
#include "support/programs.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AnnualProgram : public ::testing::Test {
protected:
    AnnualProgram() {
        KatalogProgramu() = programs.path();
        // The global root ends in a backslash, but the tests expect the argument after -f without
        // it, so it has to be taken off on the way.
        KatalogKorzenia() = root + '\\';
        makeFolder(root);
    }

    // An ini file in the program folder plays the registry. InstPath names only a folder: 2017
    // counts as installed once Velt.exe lies there too.
    void registerYear2017() const {
        replaceFile(programs / "Rejestr.ini", "[Software\\Zelvana 2017]\nInstPath=" + installed.path());
    }

    const TemporaryFolder programs;
    const TemporaryFolder installed;
    // The quotation marks in the folder name make each check of -f root a check of argument
    // quoting as well.
    const std::string root = programs / "Firma \"A\"";
    const Receiver zelvana{"Zelvana"};
};

TEST_F(AnnualProgram, IsFoundBesideTheHostFrom2018AndThroughTheRegistryBefore) {
    for (const char* name : {"Zv2017.exe", "Zv2018.exe"})
        installProgram(programs / name, "");
    EXPECT_EQ(zelvana("jestZainstalowane", 2018), true);
    EXPECT_EQ(zelvana("jestZainstalowane", 2019), false);
    // Zv2017.exe does lie beside the host, but for 2017 only the registered folder is searched.
    EXPECT_EQ(zelvana("jestZainstalowane", 2017), false);

    registerYear2017();
    EXPECT_EQ(zelvana("jestZainstalowane", 2017), false);
    installProgram(installed / "Velt.exe", "");
    EXPECT_EQ(zelvana("jestZainstalowane", 2017), true);
    EXPECT_EQ(zelvana("jestZainstalowane", 2016), false);
}

TEST_F(AnnualProgram, GetsTheDataRootAndEachValueAsOneArgument) {
    const RecordingProgram program(programs / "Zv2018.exe");
    zelvana("uruchom", 2018);
    EXPECT_THAT(program.arguments(), ElementsAre("-f", root));

    // A pair becomes a switch and its value, a lone text goes through as it is. The empty value
    // must survive as an argument of its own, or the next text would be taken for the value of -b.
    zelvana("uruchom", 2018, Array{Array{"a", "x\" -pdf \"y"}, Array{"b", ""}, "C:\\Firma\\", "$(id)"});
    EXPECT_THAT(program.arguments(), ElementsAre("-f", root, "-a", "x\" -pdf \"y", "-b", "", "C:\\Firma\\", "$(id)"));
}

TEST_F(AnnualProgram, GetsTheDiagnosticsSwitchFirstAndNoParameterOfAnotherType) {
    const RecordingProgram program(programs / "Zv2024.exe");
    ScriptedUser user;
    Diagnostyka::wlaczona() = true;
    zelvana("uruchom", 2024, Array{7, "a.pit"});

    EXPECT_THAT(program.arguments(), ElementsAre("-d", "-f", root, "a.pit"));
    EXPECT_EQ(user.traces.size(), 1);
}

TEST_F(AnnualProgram, OfAnOldYearGetsNoArguments) {
    const RecordingProgram program(installed / "Velt.exe");
    registerYear2017();
    zelvana("uruchom", 2017, Array{"a.pit"});
    EXPECT_THAT(program.arguments(), IsEmpty());
}

TEST_F(AnnualProgram, ThatIsMissingIsNoError) {
    EXPECT_EQ(zelvana("uruchom", 2016), NIL);
    EXPECT_EQ(zelvana("uruchom", 2024), NIL);
    EXPECT_EQ(zelvana("DrukujZestawienieIUPODoPDF", 2024, "a.pit", "a.pdf"), NIL);
}

TEST_F(AnnualProgram, PrintsFromTheHostsFolderWhateverTheYear) {
    const RecordingProgram program(programs / "Zv2017.exe");
    // The message names the return first and the PDF second; the command line has them the other
    // way round. No registry entry is needed, even for 2017.
    zelvana("DrukujZestawienieIUPODoPDF", 2017, "C:\\a b.pit", "C:\\\\out.pdf");
    EXPECT_THAT(program.arguments(), ElementsAre("-f", root, "-pdf", "C:\\\\out.pdf", "C:\\a b.pit"));
}

TEST_F(AnnualProgram, IsDownloadedFromTheMakersPage) {
    const RecordingBrowser browser;
    replaceFile(root + "/Ustawienia.ini", "[Adresy]\nZELVANA=https://example.org");
    zelvana("pobierz", 2020);
    EXPECT_THAT(browser.arguments(), ElementsAre("https://example.org/zv"));
}

TEST(AnnualVersions, MapToMajorSteps) {
    int version = -1;
    // The versions run from -1 to 27; the message subtracts 1 because the call has already moved
    // the counter on.
    for (const int step :
         {0, 0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4, 5, 6, 6, 6, 7, 8, 8, 8, 9, 10, 11, 12, 13, 13, 14, 15, 15})
        EXPECT_EQ(call("ZVWERSJANADUZA", version++), step) << version - 1;
    // Fractions are not rounded to a neighbour: 4 gives 1 and 5 gives 2, but 4.5 gives 4.
    for (const auto& [fraction, step] : {std::pair{2.5_dec, 0},
                                         {3.5_dec, 4},
                                         {4.5_dec, 4},
                                         {6.5_dec, 4},
                                         {10.5_dec, 5},
                                         {24.5_dec, 14},
                                         {25.5_dec, 15}})
        EXPECT_EQ(call("ZVWERSJANADUZA", fraction), step) << Value(fraction);
}

}  // namespace
}  // namespace vostrel
