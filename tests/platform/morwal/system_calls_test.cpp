/*
 * Covers how other programs are started: splitting and quoting a command line, finding the
 * program, collecting its output, and what it inherits. It also covers opening web addresses and
 * reading registry values from a file. Small programs are installed in a temporary folder, and the
 * tests judge by what these print or record as well as by the returned value.
 */
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/command_line.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/scope_exit.hpp"
#include "platform/runtime/text.hpp"
#include "support/messages.hpp"
#include "support/programs.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using Texts = std::vector<std::string>;

TEST(CommandLines, AreSplitByTheRulesOfWindows) {
    // Backslashes are special only before a quote: an even number gives half as many and the quote
    // delimits, an odd number gives half, rounded down, and a literal quote. So three before a
    // quote leave one backslash and the quote, while three before a letter stay three. An unclosed
    // quote runs to the line's end.
    const std::pair<std::string, Texts> cases[] = {
        {" \t", {}},
        {R"( "a b c"  d "" )", {"a b c", "d", ""}},
        {R"("ab\"c" "\\" d\)", {R"(ab"c)", R"(\)", R"(d\)"}},
        {R"(a\\\b d"e f"g h)", {R"(a\\\b)", "de fg", "h"}},
        {R"(a\\\"b c)", {R"(a\"b)", "c"}},
        {R"(a\\\\"b c" d)", {R"(a\\b c)", "d"}},
        {R"(a"b"" c d)", {R"(ab" c d)"}},
    };
    for (const auto& [line, arguments] : cases)
        EXPECT_EQ(splitCommandLine(line), arguments) << line;
}

class SystemCalls : public ::testing::Test {
protected:
    const TemporaryFolder folder;
    const std::string program = folder / "my program.exe";
};

TEST_F(SystemCalls, PassEachQuotedValueAsOneArgumentUnchanged) {
    const Texts values{"", R"(C:\Firma\)", R"(\\" -x "\\)", R"("")", "$(echo a) `b` *; 'c'", "-Żółć\n\t"};
    std::string line;
    // Quoting must be the reverse of splitting. A value that ends in a backslash is a hard case,
    // as it would otherwise turn the closing quote into a literal one.
    for (const std::string& value : values)
        line += quotedArgument(value) + ' ';
    const RecordingProgram recorder(program);

    // The path has doubled backslashes and other letter case than the file, and must still lead to
    // it.
    EXPECT_EQ(call("URUCHOM", folder.path() + "\\\\MY PROGRAM.exe", line, false), true);
    EXPECT_EQ(recorder.arguments(), values);
}

TEST_F(SystemCalls, StartNothingButTheProgramAtThePathOrOnThePath) {
    EXPECT_EQ(call("URUCHOM", program), false);
    EXPECT_EQ(call("URUCHOMSTDOUT", program, ""), "");
    // A program's arguments end at a zero byte, so this one would arrive cut short; nothing is
    // started instead.
    EXPECT_EQ(call("URUCHOM", "/bin/true", std::string("a\0b", 3)), false);

    EXPECT_EQ(call("URUCHOMSTDOUT", "echo", R"("a  b" c)"), "a  b c\n");
    EXPECT_EQ(call("URUCHOM", "true"), true);
    installProgram(folder / "here", "echo here");
    const std::string started = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    // Runs before the fixture removes the folder, so the process does not stay in a deleted one.
    // The error code keeps a failure from throwing during cleanup.
    const ScopeExit back([&] {
        std::error_code ignored;
        std::filesystem::current_path(started, ignored);
    });
    EXPECT_EQ(call("URUCHOMSTDOUT", "./here", ""), "here\n");
    EXPECT_EQ(call("URUCHOMSTDOUT", "here", ""), "") << "the current folder is not on the PATH";
}

TEST_F(SystemCalls, DoNotWaitForAProgramAndLeaveNoZombie) {
    // The program waits for a file that is written after URUCHOM has returned, so a call that
    // waited for it would hang here. It also ends when its own file is gone, so a failed test
    // leaves nothing running.
    installProgram(program, R"(until [ -e "$0.go" ] || [ ! -e "$0" ]; do sleep 0.01; done; echo $$ > "$0.pid")");
    ASSERT_EQ(call("URUCHOM", program), true);
    replaceFile(program + ".go", "");

    ASSERT_TRUE(eventually([&] { return readFile(program + ".pid").value_or("").ends_with('\n'); }));
    // An ended process keeps its entry in /proc until its parent has collected it, so the entry
    // must vanish.
    EXPECT_TRUE(eventually([&] { return !isFolder("/proc/" + digitsOf(*readFile(program + ".pid"))); }));
}

TEST_F(SystemCalls, AnswerTheOutputOfAProgramThatInheritsNoFile) {
    // Opened without O_CLOEXEC, so a started program would by default inherit it.
    const int inheritable = open((folder / "locked").c_str(), O_CREAT | O_RDWR, 0600);
    installProgram(program, "ls -l /proc/$$/fd");
    const std::string descriptors = call("URUCHOMSTDOUT", program, "").text();
    close(inheritable);

    EXPECT_THAT(descriptors, ::testing::HasSubstr("0 -> /dev/null"));
    EXPECT_THAT(descriptors, ::testing::Not(::testing::HasSubstr("locked")));
}

TEST_F(SystemCalls, OpenOnlyWebAddresses) {
    const RecordingBrowser browser;
    EXPECT_EQ(call("OPENWEB", "file:///bin/true"), false);
    EXPECT_EQ(call("OPENWEB", "https://example.org/?a=1&b=\"2 3\""), true);
    EXPECT_THAT(browser.arguments(), ElementsAre("https://example.org/?a=1&b=\"2 3\""));
}

TEST_F(SystemCalls, ReadTheRegistryInTheProgramsFolder) {
    EXPECT_TRUE(pathExists(KatalogProgramu() + "/platform_tests"));
    KatalogProgramu() = folder.path();
    const auto query = [](const char* key) { return call("QUERYREGISTRY", 2147483649, key, "InstPath"); };
    EXPECT_EQ(query("Software\\A 1"), "");

    // The section and the key differ in letter case from the query and must still match.
    replaceFile(folder / "Rejestr.ini", "[SOFTWARE\\A 1]\ninstpath=C:\\A\n");
    EXPECT_EQ(query("Software\\A 1"), "C:\\A");
    EXPECT_EQ(query("Software\\A 2"), "");
}

}  // namespace
}  // namespace vostrel
