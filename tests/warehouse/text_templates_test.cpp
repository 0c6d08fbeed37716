/*
 * Checks that the text templates survive being written to Szablony.xml and read back. The
 * evaluated object o takes its folder from KatalogKorzenia, so the constructor sets that before
 * creating it.
 */
#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/files.hpp"
#include "support/messages.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {
namespace {

class TextTemplates : public ::testing::Test {
protected:
    TextTemplates() {
        KatalogKorzenia() = folder.path() + '\\';
        eval("o := Szablony():new()");
    }

    TemporaryFolder folder;
    const std::string file = folder.path() + "/Szablony.xml";
};

TEST_F(TextTemplates, AreSavedWholeAndTrimmed) {
    eval("o:RWStopka := ' Wydał & przyjął '");
    eval("o:save()");
    EXPECT_THAT(readFile(file).value(),
                ::testing::EndsWith("<Szablony><RWTytul/><RWNaglowek/><RWStopka>Wydał &amp; przyjął</RWStopka>"
                                    "<RNTytul/><RNNaglowek/><RNStopka/><RPodpis/></Szablony>"));

    // The old root is passed as an argument while the global one moves elsewhere, so the file can
    // be found only through the argument. Nothing is read until load.
    const Receiver other = Receiver("Szablony")("new", std::exchange(KatalogKorzenia(), "gdzie indziej\\"));
    EXPECT_EQ(other("RWStopka"), "");
    other("load");
    EXPECT_EQ(other("RWStopka"), "Wydał & przyjął");
}

TEST_F(TextTemplates, LoadingDiscardsWhatTheFileLacks) {
    eval("o:RNTytul := 'zmiana'");
    // No file exists yet, and loading still clears the text instead of failing.
    eval("o:load()");
    EXPECT_EQ(eval("o:RNTytul"), "");

    replaceFile(file, "<Szablony><RPodpis> Jan </RPodpis></Szablony>");
    eval("o:RNTytul := 'zmiana'");
    eval("o:load()");
    // Blanks are trimmed on saving but kept on loading.
    EXPECT_EQ(eval("{o:RNTytul, o:RPodpis}"), (Array{"", " Jan "}));
}

TEST_F(TextTemplates, ADamagedFileRaisesAnErrorAndChangesNoText) {
    eval("o:RPodpis := 'Anna'");
    for (const char* content : {"<Szablony><RPodpis>Jan", "", "<Szablony/><Szablony/>"}) {
        replaceFile(file, content);
        // Unlike a missing file, an unclosed, empty or two-rooted one raises an error, and the
        // text in memory stays.
        EXPECT_THAT(errorOf([] { eval("o:load()"); }), ::testing::HasSubstr("Szablony.xml")) << content;
        EXPECT_EQ(eval("o:RPodpis"), "Anna");
    }
}

}  // namespace
}  // namespace vostrel
