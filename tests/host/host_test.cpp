/*
 * Checks the host's command line and its two output forms, plain text and JSON, without a firm
 * that has tables. Each test gives expressions by `-e`, a script file or standard input and
 * compares the streams and the exit status. The statuses expected are 0 for a clean run, 1 when a
 * line failed though later ones still ran, and 2 for a command refused before anything is
 * evaluated.
 */
#include <gmock/gmock.h>

#include "host/host_process.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/text.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using Words = std::vector<std::string>;

TEST(Host, PrintsValuesAsTheLanguageWritesThem) {
    // An assignment and NIL print nothing, so six expressions give four lines. 1.005 has no exact
    // binary form and lies just below its value as a double, which would round to 1.00; the
    // expected 1.01 needs decimal arithmetic. `-n` after `-e` must be taken as an expression and
    // not as an option.
    const HostRun run = runHost({"-e", R"(NIP():crc("1111111111"))", "-e", "n := ZAOKRAGLIJ(1.005, 2)", "-e", "NIL",
                                 "-e", "-n", "-e", "{}", "-e", "{'a\"b', NIL, ''}"},
                                "'standard input is not read'");

    EXPECT_THAT(run.lines(), ElementsAre(".T.", "-1.01", "{}", R"({"a""b", NIL, ""})"));
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.status, 0);
}

TEST(Host, RunsAScriptAfterTheExpressionsAndGoesOnPastAnError) {
    const TemporaryFolder folder;
    replaceFile(folder / "script", "\xEF\xBB\xBF// from Windows\r\n\r\nn + 1\r\n\t// indented\r\nn / 0\r\nn + 2");

    // An expression is taken as a line of a script, so a blank one or a comment is skipped too.
    const HostRun run = runHost({"-e", "n := 10", "-e", "", "-e", " \t", "-e", "// n", "-e", "n", folder / "script"});

    EXPECT_THAT(run.lines(), ElementsAre("10", "11", "12"));
    EXPECT_EQ(run.errors, "line 5: division by zero\n");
    EXPECT_EQ(run.status, 1);
}

TEST(Host, SaysOnceThatThereIsNoFirmWhenATableIsAskedForWithoutOne) {
    const TemporaryFolder folder;
    const std::string noRoot = "no firm is open without --root; vostrel-host init makes one";
    const std::string emptyRoot =
        folder.path() + " holds no firm (no year folder and no firma.sqlite); vostrel-host init makes one";
    for (const auto& [arguments, cause] :
         std::vector<std::pair<Words, std::string>>{{{}, noRoot},
                                                    {{"--root", folder.path()}, emptyRoot},
                                                    {{"--root", folder.path(), "--year", "2024"}, emptyRoot}}) {
        SCOPED_TRACE(join(arguments, " "));
        const HostRun run = runHost(arguments, R"(
            Kontrahent():nazwa("ABC")
            XQLEXISTS("FROM WPISY")
            AddRow("KLIENT", {{"NAZWA_SKR", "ŻUBR"}})
            AddRow("WPISY", {{"NAZWA_SKR", "ŻUBR"}}, 2023)
            OTWORZZBIOR("WPISY")
            NIP():crc("1111111111"))");
        // The answers stay those of tables that are not there; the first of them says why, and only once.
        EXPECT_EQ(run.errors, "there is no table KLIENT: " + cause + "\nline 4: there is no table KLIENT: " + cause +
                                  "\nline 5: there is no table WPISY: " + cause + "\n");
        EXPECT_THAT(run.lines(), ElementsAre(R"("")", ".F.", "-1", ".T."));
        EXPECT_EQ(run.status, 1);
    }

    // Beside JSON it is a notice, before the value of the line that asked.
    const HostRun json = runHost({"--json", "-e", "1", "-e", "XQLEXISTS('FROM WPISY')", "-e", "OTWORZZBIOR('KLIENT')"});
    EXPECT_THAT(json.lines(),
                ElementsAre(R"({"value": 1})", R"({"notice": "there is no table WPISY: )" + noRoot + R"("})",
                            R"({"value": false})", R"({"value": -1})"));
    EXPECT_EQ(json.errors, "");
    EXPECT_EQ(json.status, 0);
}

TEST(Host, WritesEachValueAsOneJsonObject) {
    // The first number has more digits than a double can hold and must keep its final zero. In
    // JSON an assignment and NIL do give a value, unlike in plain output. printf writes the byte
    // 0xFF, which cannot occur in UTF-8 and comes out as U+FFFD.
    const HostRun run = runHost({"--json"},
                                "n := 12345678901234567890.10\n"
                                "NIL\n"
                                "{.T., -.5, {}, StoD('20240131'), StoD(''), {|| 1}, NIP()}\n"
                                "'ż\"\\\t\x01' + URUCHOMSTDOUT('printf', '\\377')\n");

    EXPECT_THAT(
        run.lines(),
        ElementsAre(
            R"({"value": 12345678901234567890.10})", R"({"value": null})",
            R"({"value": [true, -0.5, [], {"date": "2024-01-31"}, {"date": ""}, {"block": true}, {"object": "NIP"}]})",
            "{\"value\": \"ż\\\"\\\\\\t\\u0001\uFFFD\"}"));
    EXPECT_EQ(run.errors, "");
}

TEST(Host, GivesOneErrorForEachBadLineAndRunsTheNext) {
    // Pairs a line with the message it must give. They all run in one process, so each error must
    // leave the host able to go on.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1 +* 2", "syntax error at character 4: expected a value"},
        {std::string("1 \0 2", 5), "syntax error at character 3: unexpected character"},
        {"'Za\xBF\xF3\xB3\xE6'", "a script must be UTF-8, and this line is not"},
        {"nieznana", "unknown name nieznana"},
        {"Nieznana()", "unknown function Nieznana"},
        {"NIP():nieznana()", "NIP:nieznana: unknown message"},
        {"NIP():crc(1)", "NIP:crc: argument 1 must be a text"},
        {"{1, 2}[3]", "index 3 is out of range: the array's length is 2"},
        {"1 % 0", "division by zero"},
        {"100000000000000000000 * 100000000000000000000", "numeric overflow"},
        {std::string(100'000, '(') + '1' + std::string(100'000, ')'), "the expression is nested too deeply"},
        {"Eval(again := {|| Eval(again)})", "code blocks call each other too deeply"},
        {"{loop := {0}, loop[1] := loop}", "arrays are nested too deeply"},
        {"RAISEERROR(URUCHOMSTDOUT('printf', '\\305'))", "\uFFFD"},
        {"Members(1)", "Members: argument 1 must be an object"}};
    std::string script;
    Words expected;
    for (const auto& [line, error] : cases) {
        script += line + '\n';
        expected.push_back(R"({"error": ")" + error + R"(", "line": )" + std::to_string(expected.size() + 1) + '}');
    }
    expected.emplace_back(R"({"value": 7})");

    // `loop` survives the line that failed, and assigning 7 to its element also breaks the cycle.
    const HostRun run = runHost({"--json"}, script + "loop[1] := 7\n");

    EXPECT_EQ(run.lines(), expected);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.status, 1);
}

TEST(Host, TakesTheYearFromTodayUnlessItIsGiven) {
    // No firm is open, so the year comes from the date given.
    EXPECT_EQ(runHost({"--today", "2019-05-10"}, "{DtoC(Date()), RokKsiegowy}").output, "{\"10-05-2019\", 2019}\n");
    EXPECT_EQ(runHost({"--today", "2019-05-10", "--year", "2017"}, "RokKsiegowy").output, "2017\n");
}

TEST(Host, ListsTheMembersOfAClass) {
    // The names come in alphabetical order, and the comparison is exact: a member added to the
    // class must be added here.
    EXPECT_EQ(runHost({"-e", "Members(NIP())"}).output,
              "{\"crc\", \"init\", \"initClass\", \"klucz\", \"normalizuj\", \"tenSam\"}\n");
}

TEST(Host, ShowsItsHelpAndVersion) {
    const HostRun help = runHost({"--help"});
    EXPECT_THAT(help.output, AllOf(HasSubstr("--json"), HasSubstr("init")));
    EXPECT_EQ(help.status, 0);

    const HostRun version = runHost({"--version"});
    // The pattern must match the whole output, so nothing may stand before or after the version
    // line.
    EXPECT_THAT(version.output, MatchesRegex("vostrel-host [0-9.]+\n"));
    EXPECT_EQ(version.status, 0);
}

TEST(Host, RefusesWrongUsageBeforeItDoesAnything) {
    const TemporaryFolder folder;
    const std::string missing = folder / "missing";
    // Each command has one fault: 2023 has no 29 February, a folder is no script, init needs its
    // years, and `-e` does not go with init, for example.
    for (const Words& arguments : std::vector<Words>{{"--unknown"},
                                                     {"-e"},
                                                     {"--today", "2023-02-29"},
                                                     {"--year", "24"},
                                                     {"--root", missing},
                                                     {"-e", "1", missing},
                                                     {folder.path()},
                                                     {"init", missing},
                                                     {"init", missing, "--years", "2023,next"},
                                                     {"-e", "1", "init", missing, "--years", "2023"}}) {
        SCOPED_TRACE(join(arguments, " "));
        // The input would print 1 if the host got as far as reading it, so empty output shows that
        // it did not.
        const HostRun run = runHost(arguments, "1");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, "");
        EXPECT_NE(run.errors, "");
    }
    // The init commands above were given this path and must not have made it.
    EXPECT_FALSE(pathExists(missing));
}

}  // namespace
}  // namespace vostrel
