/*
 * Checks how the host stands in for the screens of the language: messages, questions, windows and
 * waits become lines of text or JSON events, and the answers are read from the input between
 * expressions. Most tests feed that input as a whole and compare the lines that come out. One
 * works a real pseudo-terminal, where each step waits for the next prompt, and the last sends
 * signals to a running host.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdio>

#include "host/host_process.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// An expression that builds the window `o`, with the browse `p`, "OK" and a disabled "Usuń", and goes on with `rest`.
std::string listWindow(const std::string& rest) {
    // All of it is one expression on one line: the elements of the array are evaluated in order,
    // with `rest` last, and the comparison of the length makes the value .T. The OK button closes
    // the window and then reports the name in the chosen row. The first name has trailing blanks,
    // to show that they are cut.
    return "x := Len({o := OknoModalne():new({700, 480}, 'Wybierz'):create(), Napis():new(o, {0, 0}, 'Towary'),"
           "p := Przegladarka():new(o), p:aArray := {{'Żuraw  ', 1.50}, {'B', 20}},"
           "p:addColumn({|| p:wiersz[1]}, 9, 'Nazwa'), p:addColumn({|| p:wiersz[2]}, 9, 'Cena'),"
           "b := PrzyciskZIkona():new(o, , {100, 25}, 'OK', 9),"
           "b:activate := {|| {o:destroy(), POWIADOMIENIE(Trim(p:wiersz[1]))}},"
           "PrzyciskZIkona():new(o, , {100, 25}, 'Usuń', 12):enable(.F.), " +
           rest + "}) > 0";
}

// The numbers appear as the text of their cells, and the disabled button is listed like the other.
constexpr auto listEvent =
    R"({"window": "Wybierz", "items": [["Żuraw", "1.50"], ["B", "20"]], "buttons": ["OK", "Usuń"]})";

TEST(Terminal, ReportsMessagesAsEventsBeforeTheValue) {
    // Tracing has to be switched on by the first expression, or `trace` is not sure to show. The
    // array has four elements, hence the value 4.
    const std::vector<std::string> arguments{"-e", "Diagnostyka():wlaczona := .T.", "-e",
                                             "Len({POWIADOMIENIE('a\r\nb'), NIEPOWODZENIE('c', 'Tytuł'),"
                                             "Diagnostyka():trace('d'), OknoEdycjiOpcji():Stworz('e')})"};
    std::vector<std::string> asJson = arguments;
    asJson.emplace_back("--json");

    // Plain output breaks the message into two lines and shows the title, while JSON keeps the
    // line break inside the text and leaves the title out.
    EXPECT_THAT(runHost(arguments).lines(),
                ElementsAre("a", "b", "Tytuł: c", "trace: d", R"(host: OknoEdycjiOpcji:Stworz("e"))", "4"));
    EXPECT_THAT(runHost(asJson).lines(),
                ElementsAre(R"({"value": true})", R"({"notice": "a\r\nb"})", R"({"failure": "c"})", R"({"trace": "d"})",
                            R"({"host": "OknoEdycjiOpcji:Stworz", "args": ["e"]})", R"({"value": 4})"));
}

TEST(Terminal, TakesAnswersFromTheLinesBetweenExpressions) {
    // For the first question the blank line is passed over, `perhaps` is refused, and ` T ` counts
    // as yes in spite of its blanks and capital. A plain `n` is not remembered, so `b?` is asked
    // again; `t!` is, so the third time there is a value without a question. The input ends before
    // `c?` is answered, which counts as no.
    const HostRun run = runHost({"--json"},
                                "PYTANIE('a?')\n\nperhaps\n T \n"
                                "PYTANIEZMOZLIWOSCIAZAPAMIETANIA('b?')\nn\n"
                                "PYTANIEZMOZLIWOSCIAZAPAMIETANIA('b?')\nt!\n"
                                "PYTANIEZMOZLIWOSCIAZAPAMIETANIA('b?')\n"
                                "PYTANIE('c?')\n");

    EXPECT_THAT(run.lines(),
                ElementsAre(R"({"question": "a?", "answer": true})", R"({"value": true})",
                            R"({"question": "b?", "answer": false})", R"({"value": false})",
                            R"({"question": "b?", "answer": true})", R"({"value": true})", R"({"value": true})",
                            R"({"question": "c?", "answer": false})", R"({"value": false})"));
    EXPECT_EQ(run.errors, "answer t or n, not perhaps\n");
    EXPECT_EQ(run.status, 0);
}

TEST(Terminal, ServesAModalWindowAtOnceAndAnotherAfterItsLine) {
    // The notice `end` marks where the rest of the line runs, so its place among the events shows
    // whether the window was served before or after it.
    const auto eventsOf = [](const std::string& show, std::string_view input) {
        return runHost({"--json", "-e", listWindow(show + ", POWIADOMIENIE('end')")}, input).lines();
    };
    constexpr auto end = R"({"notice": "end"})";
    constexpr auto value = R"({"value": true})";

    // Row 2 is chosen before the button, whose name is accepted in small letters, so the notice is
    // B.
    EXPECT_THAT(eventsOf("o:showModal()", "2\nok\n"), ElementsAre(listEvent, R"({"notice": "B"})", end, value));
    // 3 is past the two rows, the long number exceeds 32 bits and Usuń is disabled; none of them
    // changes anything, and OK still reports the first row.
    EXPECT_THAT(eventsOf("o:show()", "3\n99999999999\nUsuń\nOK\n"),
                ElementsAre(end, listEvent, R"({"notice": "Żuraw"})", value));
    // The input ends with the window open: it closes without the action of OK, so there is no
    // notice.
    EXPECT_THAT(eventsOf("o:show()", "2\n"), ElementsAre(end, listEvent, value));
}

TEST(Terminal, PrintsAWindowAgainWhenItChanges) {
    // OK is given a new action that empties the list and does not close the window, which
    // therefore has to be shown once more.
    const std::string line = listWindow("o:show(), b:activate := {|| p:aArray := {}}");

    // Choosing row 2 moves the mark and prints the whole window again. The line is an assignment,
    // so plain output has no value at the end.
    EXPECT_THAT(runHost({"-e", line}, "2\n").lines(),
                ElementsAre("== Wybierz ==", "Towary", "      Nazwa  Cena", "> 1.  Żuraw  1.50", "  2.  B      20",
                            "[OK] (Usuń)", "== Wybierz ==", "Towary", "      Nazwa  Cena", "  1.  Żuraw  1.50",
                            "> 2.  B      20", "[OK] (Usuń)"));
    EXPECT_THAT(runHost({"--json", "-e", line}, "OK\n").lines(),
                ElementsAre(listEvent, HasSubstr(R"("items": [])"), R"({"value": true})"));
}

TEST(Terminal, LeavesNoWindowOfAFailedLineToTheNext) {
    const HostRun run = runHost({"--json"}, listWindow("o:show(), b:activate := {|| 1 / 0}") + "\nOK\n" +
                                                listWindow("o:show(), 1 / 0") + "\n7\n");

    EXPECT_THAT(run.lines(), ElementsAre(listEvent, R"({"error": "division by zero", "line": 1})",
                                         R"({"error": "division by zero", "line": 3})", R"({"value": 7})"));
}

TEST(Terminal, LetsAPersonAnswerAQuestionAndWorkAWindowAndReadsOnAfterCtrlD) {
    TerminalSession person;
    if (!person.unavailable().empty())
        GTEST_SKIP() << person.unavailable();
    // Waiting for the prompt keeps the next keys from being typed before the host asks for them.
    // The terminal may echo what is typed, so the checks look for a part of the text.
    const auto enter = [&](const std::string& line, std::string_view prompt) {
        person.type(line + '\n');
        return person.readUntil(prompt);
    };
    ASSERT_THAT(person.readUntil("vostrel> "), HasSubstr("vostrel> "));

    EXPECT_THAT(enter("PYTANIE('Usunąć?')", "t/n> "), HasSubstr("Usunąć? [t/n]"));
    EXPECT_THAT(enter("t", "vostrel> "), HasSubstr(".T.\n"));

    const std::string window = listWindow("o:showModal(), POWIADOMIENIE('po oknie')");
    EXPECT_THAT(enter(window, "number or button> "), HasSubstr("> 1.  Żuraw  1.50\n  2.  B      20\n[OK] (Usuń)\n"));
    EXPECT_THAT(enter("2", "number or button> "), HasSubstr("  1.  Żuraw  1.50\n> 2.  B      20\n"));
    // A wrong answer gives a message and the prompt again, with the window still open and row 2
    // still chosen, as the B below shows.
    EXPECT_THAT(enter("Usuń", "number or button> "), HasSubstr("the window has no item or enabled button Usuń"));
    EXPECT_THAT(enter("ok", "vostrel> "), HasSubstr("B\npo oknie\nvostrel> "));

    // Ctrl-D closes a window and answers a question no, and the host reads on; at its prompt it ends the host.
    enter(window, "number or button> ");
    // Typed directly, since `enter` would add a line end.
    person.type("\x04");
    EXPECT_THAT(person.readUntil("vostrel> "), HasSubstr("\npo oknie\nvostrel> "));
    enter("PYTANIE('Dalej?')", "t/n> ");
    person.type("\x04");
    EXPECT_THAT(person.readUntil("vostrel> "), HasSubstr(".F.\n"));
    EXPECT_THAT(enter("1 + 1", "vostrel> "), HasSubstr("2\n"));
    person.type("\x04");
    // The host has ended by itself; a kill would give 128 and more.
    EXPECT_EQ(person.status(), 0);
}

TEST(Terminal, ShowsWaitWindowsToATerminalOnly) {
    // runHost sends the output to files, so there is no terminal here, and both expressions are
    // assignments, which print no value.
    const HostRun run =
        runHost({"-e", "w := OknoOczekiwania():new('Trwa')", "-e", "p := OknoPostepu():new(2, 'A'):zrob()"});

    EXPECT_EQ(run.output + run.errors, "");
    EXPECT_EQ(run.status, 0);
}

TEST(Terminal, CancelsAWaitWindowOnCtrlCAndOtherwiseEnds) {
    // A test that runs in the background inherits an ignored Ctrl-C, and would pass that on.
    std::signal(SIGINT, SIG_DFL);
    // The shell prints its process id and then becomes the host, which keeps that id, so the
    // signals below reach the host itself.
    FILE* host = popen("echo $$; exec '" VOSTREL_HOST
                       "' -e 'w := OknoOczekiwania():new(, , , Signal():new())' -e 'w:ustawAnuluj(s := Signal():new())'"
                       " -e 's:wait(6000)' -e 'w:destroy()' -e 'Signal():new():wait(6000)'",
                       "r");
    ASSERT_NE(host, nullptr);
    const auto nextLine = [&] {
        std::array<char, 80> line{};
        return std::string(std::fgets(line.data(), line.size(), host) != nullptr ? line.data() : "");
    };
    const int process = std::stoi(nextLine());

    // This line is the value of the second expression, so the window has its cancel signal by the
    // time Ctrl-C is sent.
    EXPECT_EQ(nextLine(), "<OknoOczekiwania>\n");
    kill(process, SIGINT);
    // The wait of 6000 ended with .T. because the cancel signal was set, and the host lived on.
    EXPECT_EQ(nextLine(), ".T.\n");
    // Now the window is destroyed, and nothing is left to take the next Ctrl-C, which must end the
    // host.
    EXPECT_EQ(nextLine(), "<OknoOczekiwania>\n");
    kill(process, SIGINT);
    // pclose() gives the status of the shell's process, which is the host's because of `exec`; a
    // normal exit would not pass the check for the signal.
    const int status = pclose(host);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
}

}  // namespace
}  // namespace vostrel
