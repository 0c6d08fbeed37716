/*
 * Loads, queries and saves settings files, checking how lines are read and that saving changes
 * nothing but the deleted key.
 */
#include "platform/runtime/code_page.hpp"
#include "platform/runtime/files.hpp"
#include "support/messages.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {
namespace {

class IniFiles : public ::testing::Test {
protected:
    const TemporaryFolder folder;
    const std::string path = folder / "Ustawienia.ini";
    const Receiver ini = Receiver("IniFile")("new");
};

TEST_F(IniFiles, GiveTheFirstValueOfAKeyInItsSection) {
    // Case and blanks around names are ignored, the first WZ wins, and the first equals sign ends
    // the key. A semicolon starts a comment only at the beginning of a line, so it stays in the
    // value.
    replaceFile(path, "[Inne]\nWZ=1\n [ Księgowanie ] \n;FA=2\n\twz = a = b;c \r\nWZ=later\nWZ+=4");
    ini("load", path);

    EXPECT_EQ(ini("get", "KSIĘGOWANIE", "WZ"), "a = b;c");
    EXPECT_EQ(ini("get", "Księgowanie", "WZ+"), "4");
    EXPECT_EQ(ini("get", "Księgowanie", ";FA"), "");
    EXPECT_EQ(ini("get", "Inne", "WZ+"), "");

    // A missing file is no error, but the settings loaded before are gone.
    ini("load", folder / "missing.ini");
    EXPECT_EQ(ini("get", "Inne", "WZ"), "");
}

TEST_F(IniFiles, KeepEverythingButTheDeletedKeyInEitherEncoding) {
    const std::string before = "[Księgowanie]\r\n; zażółć\r\nWZ=3\r\nFA = Sprzedaż\r\n\r\nwz=4\r\n[Inne]\nWZ=5";
    const std::string after = "[Księgowanie]\r\n; zażółć\r\nFA = Sprzedaż\r\n\r\n[Inne]\nWZ=5";
    const CodePage& windows = CodePage::named("CP1250");
    // The same text as UTF-8, with a byte order mark and in CP1250; both WZ lines go, whatever
    // their case.
    for (const auto& [stored, saved] : {std::pair{before, after},
                                        {"\xEF\xBB\xBF" + before, "\xEF\xBB\xBF" + after},
                                        {*windows.encode(before), *windows.encode(after)}}) {
        replaceFile(path, stored);
        ini("load", path);
        ini("delete", "Księgowanie", "WZ");
        ini("save");

        EXPECT_EQ(ini("get", "Księgowanie", "FA"), "Sprzedaż");
        EXPECT_EQ(readFile(path), saved);
    }
}

}  // namespace
}  // namespace vostrel
