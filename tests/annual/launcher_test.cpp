/*
 * Drives the window that lists stored annual returns by person and starts the return program on
 * one of them. A test stores return files and partners, passes the user's steps to `work`, and
 * then checks the tree, the program's recorded arguments or the files left on disk. Partners come
 * from WSPOLNIK and returns from the folder of the tax year; together they form the groups of the
 * tree. Items are numbered from 1 over all lines, group headings included.
 */
#include <filesystem>

#include "annual/return_files.hpp"
#include "platform/runtime/clock.hpp"
#include "support/firm.hpp"
#include "support/programs.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The tree's lines, indented by their depth.
std::vector<std::string> linesOf(const Dialog::View& view) {
    std::vector<std::string> lines;
    for (const Dialog::Item& item : view.items)
        lines.push_back(std::string(static_cast<std::size_t>(item.depth), ' ') + item.shown.text());
    return lines;
}

class Launcher : public FirmTest {
protected:
    // The window looks for the program here, and the same folder is passed on after -f; it is also
    // where the recording program below is placed.
    Launcher() { KatalogProgramu() = root(); }

    static void addPartner(const std::string& firstName, const std::string& surname) {
        // The blank before the tax number is deliberate: the program has to receive the number
        // without it.
        addRow("WSPOLNIK",
               {{"IMIE", firstName}, {"NAZWISKO", surname}, {"NIP", " 1111111111"}, {"PESEL", "44051401359"}});
    }

    /// Opens the window and works it; answers what is left on the screen, if anything.
    std::optional<Dialog::View> work(std::vector<ScriptedUser::Step> steps, const Value& year = NIL) {
        std::optional<Dialog::View> left;
        // Runs after the caller's own steps. A window that those steps closed leaves the result
        // empty, which is how tests tell closing from staying open.
        steps.emplace_back([&](Dialog& window) {
            if (window.isOpen())
                left = window.view();
        });
        user.willDo(std::move(steps));
        const ExpectAreaKept kept;
        // Only a weak reference is held, so the check after serving shows that nothing keeps the
        // window alive.
        const std::weak_ptr<Object> window = Receiver("ZelvanaLauncher")("new", year).object();
        serveShownWindows();
        EXPECT_TRUE(window.expired());
        return left;
    }

    const RecordingProgram program{root() + "/Zv2024.exe"};
    ScriptedUser user;
};
ON_BOTH_STORAGES(Launcher);

TEST_P(Launcher, HasATreeAboveThreeCentredButtons) {
    EXPECT_EQ(work({"Anuluj"}), std::nullopt);

    EXPECT_EQ(user.windows.at(0).title, "Zelvana 2024");
    EXPECT_THAT(linesOf(user.windows.at(0)), ElementsAre("Uruchom program Zelvana 2024"));
    EXPECT_THAT(user.layouts.at(0), ElementsAre("ZelvanaLauncher {600, 400}", "PoleRozgalezione {10, 45} {580, 345}",
                                                "PrzyciskZIkona {140, 10} {100, 25} Otwórz icon 9 key 65649 help "
                                                "\"Naciśnij jeśli chcesz otworzyć wybraną opcję.\"",
                                                "PrzyciskZIkona {250, 10} {100, 25} Usuń icon 12 key 65655 help "
                                                "\"Naciśnij jeśli chcesz usunąć wybrane zeznanie.\"",
                                                "PrzyciskZIkona {360, 10} {100, 25} Anuluj icon 24 help "
                                                "\"Naciśnij jeśli chcesz zamknąć i wrócić.\""));
    EXPECT_EQ(user.activities.size(), 1);
    EXPECT_FALSE(user.busy);
}

TEST_P(Launcher, GroupsTheNewestVersionsByPerson) {
    // Two partners share a name and end up in one group with two lines for a new return. The third
    // one has no return and gets a single line without a group.
    for (const char* surname : {"Zych", "Nowak", "Bąk", "Zych"})
        addPartner("Jan", surname);
    // Identifiers A and B have two files each. The newest is the third file for B but the second
    // for A, so neither the order nor the name of the files can decide.
    store("1.pit", {"B", "2025-01-01"});
    store("2.pit", {"A", "2025-01-02"});
    store("3.pit", {"B", "2025-01-03"});
    store("4.pit", {"A", "2025-01-01"});
    store("5.pit", {"C", "2025-01-05", "Ewa", "Lis"});
    // A return without a name gets a group with an empty heading, and it sorts first.
    store("6.pit", {"D", "2025-01-06", "", ""});
    store("7.pit", {"", "2025-01-07", "Olga", "Nil"});

    EXPECT_THAT(linesOf(*work({})),
                ElementsAre("Uruchom program Zelvana 2024", "Dla  ", " PIT D (2025-01-06)",
                            "Utwórz nowe zeznanie dla Jan Bąk", "Dla Ewa Lis", " PIT C (2025-01-05)", "Dla Olga Nil",
                            " PIT  (2025-01-07)", "Dla Jan Nowak", " PIT A (2025-01-02)", " PIT B (2025-01-03)",
                            " Dodaj nowe zeznanie", "Dla Jan Zych", " Dodaj nowe zeznanie", " Dodaj nowe zeznanie"));
}

TEST_P(Launcher, ListsTheTaxYearsReturnsWithTheCurrentYearsPartners) {
    addPartner("Ewa", "Lis");
    // A partner of 2023 who must not appear: the year passed in chooses the returns and the
    // program, while the partners are still those of the current year.
    addRow("WSPOLNIK", {{"IMIE", "Adam"}, {"NAZWISKO", "Dawny"}}, 2023);
    store("a.pit", {.identifier = "A", .year = 2023});
    store("b.pit", {"B"});

    EXPECT_THAT(linesOf(*work({}, 2023)),
                ElementsAre("Uruchom program Zelvana 2023", "Utwórz nowe zeznanie dla Ewa Lis", "Dla Jan Nowak",
                            " PIT A (01-02-2025)"));
}

TEST_P(Launcher, ReadsNoOtherTableInPlaceOfMissingPartners) {
    dropTable("WSPOLNIK");
    // Another table is current and has a row, so reading whatever is selected would show up as an
    // extra line.
    standOn("KLIENT", Fields{{"NAZWA_SKR", "ALFA"}});
    EXPECT_THAT(linesOf(*work({})), ElementsAre("Uruchom program Zelvana 2024"));
}

TEST_P(Launcher, LeavesNoWindowWhenFillingFails) {
    // Makes reading the partner added below fail while the tree is being filled.
    dropFields("WSPOLNIK", {"PESEL"});
    addRow("WSPOLNIK", {{"IMIE", "Jan"}});
    EXPECT_THROW(Receiver("ZelvanaLauncher")("new"), RuntimeError);
    // Served even after the exception, since a half-built window would only appear in the record
    // at this point.
    serveShownWindows();
    EXPECT_THAT(user.windows, IsEmpty());
}

TEST_P(Launcher, StartsTheProgramPlainlyOrOnAStoredReturnButNotForAGroup) {
    store("a.pit", {"A"});
    // Item 2 is the person's heading, so pressing the button does nothing and the window stays
    // open.
    EXPECT_NE(work({2, "Otwórz"}), std::nullopt);

    EXPECT_EQ(work({"Otwórz"}), std::nullopt);
    EXPECT_THAT(program.arguments(), ElementsAre("-f", root()));
    // Choosing item 3 directly works like the button: the program gets the path of the stored file
    // and the window closes.
    EXPECT_EQ(work({3, &Dialog::select}), std::nullopt);
    EXPECT_THAT(program.arguments(), ElementsAre("-f", root(), root() + "/2024/Zelvana/a.pit"));
}

TEST_P(Launcher, StartsANewReturnWithThePartnersData) {
    // Quotes, a dollar sign, a final backslash and a leading dash have to reach the program
    // unchanged, each name as one argument. Only in the identifier do the Polish letters lose
    // their marks.
    addPartner("-Łucja \"$(id)", "Żak\\");
    // The identifier contains this moment as 20250304050607. The five digits after it are not
    // fixed by the clock, hence the pattern below.
    fixClock({Date(2025, 3, 4), 5h + 6min + 7s});
    work({2, "Otwórz"});

    EXPECT_THAT(
        program.arguments(),
        ElementsAre("-f", root(), "-qvuid", ::testing::MatchesRegex(R"(-Lucja "\$\(id\) Zak\\ 20250304050607[0-9]{5})"),
                    "-qvwimie", "-Łucja \"$(id)", "-qvwnazwisko", "Żak\\", "-qvwnip", "1111111111", "-qvwpesel",
                    "44051401359"));
}

TEST_P(Launcher, OffersToDeleteOnlyAStoredReturn) {
    addPartner("Jan", "Nowak");
    store("a.pit", {"A"});
    EXPECT_THAT(work({})->disabled, ElementsAre("Usuń"));
    EXPECT_THAT(work({3})->disabled, IsEmpty());
    for (const int item : {1, 2, 4})
        EXPECT_THAT(work({3, item})->disabled, ElementsAre("Usuń")) << item;
}

TEST_P(Launcher, DeletesEveryVersionOfAReturnAndNoOtherFile) {
    store("a.pit", {"A", "2"});
    store("b.pit", {"A", "1"});
    // The file named A.pit holds return AB, so deleting by file name or by the start of the
    // identifier would remove it wrongly.
    std::filesystem::rename(nativePath(store("c.pit", {"AB", "3"})), nativePath(returnPath("A.pit")));
    storeBytes("damaged.pit", "?");
    const std::string ofAnotherYear = store("a.pit", {.identifier = "A", .year = 2023});
    user.willAnswer({ScriptedUser::no, ScriptedUser::yes});

    // The first answer is no, so the four files in the folder all have to be there afterwards.
    work({3, "Usuń"});
    EXPECT_EQ(listFolder(returnPath("")).size(), 4);
    // After yes both versions of A are gone. The window stays open with a rebuilt tree and the
    // mark back on item 1.
    const Dialog::View left = *work({3, "Usuń"});

    EXPECT_THAT(listFolder(returnPath("")), ElementsAre("A.pit", "damaged.pit"));
    EXPECT_TRUE(pathExists(ofAnotherYear));
    EXPECT_THAT(linesOf(left), ElementsAre("Uruchom program Zelvana 2024", "Dla Jan Nowak", " PIT AB (3)"));
    EXPECT_EQ(left.marked, 1);
    EXPECT_EQ(user.questions.at(1),
              "Czy jesteś pewien że chcesz usunąć wybrane zestawienie?\r\nUwaga!\r\n"
              "Usunięcie zestawienia jest nieodwracalne.");
}

}  // namespace
}  // namespace vostrel
