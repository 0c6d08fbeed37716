/*
 * Tests the windows through a scripted user instead of a screen. Windows are built by evaluated
 * expressions or directly in C++, and steps queued with willDo are played when a window is served:
 * showModal serves its window at once, while those opened with show wait for serveShownWindows.
 * ScriptedUser records what was seen, and the tests compare its records with the expected views,
 * layouts and notices.
 */
#include <gmock/gmock.h>

#include "platform/runtime/expression.hpp"
#include "platform/runtime/module.hpp"
#include "platform/tekra/windows/activity_windows.hpp"
#include "platform/tekra/windows/choice_window.hpp"
#include "platform/tekra/windows/drop_down.hpp"
#include "platform/tekra/windows/tree.hpp"
#include "support/messages.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using Item = Dialog::Item;

class Windows : public ::testing::Test {
protected:
    // Names assigned in one line, such as o and p, are used by later lines and by the tests after
    // run, so the order of lines matters.
    static void run(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            evaluate(line);
    }

    ScriptedUser user;
};

TEST_F(Windows, AreBuiltAndWorkedByExpressions) {
    user.willDo({2, "zatwierdź"});
    run({
        "o := OknoModalne():new({430, 75}, 'Rok'):create()",
        "Napis():new(o:drawingArea, {10, 45}, 'Rok księgowy')",
        "p := PoleZwijane():new(o:drawingArea, {150, -125}, {270, 190}):create():addItem('2023'):addItem('2024')",
        "p:ustawDana(1):ustawDana(3)",
        "PrzyciskGraficzny():new(o:drawingArea, {315, 50}, {20, 20}, 8):tabStop := .F.",
        "b := PrzyciskZIkona():new(o:drawingArea, , {100, 25}, 'ZATWIERDŹ', 9):setPos({5, 10})",
        "b:ustawSkrotKlawiszowy(65649):helpLink := 'Pomoc'",
        "b:activate := {|| {o:destroy(), cRok := p:pobierzZawartosc()}}",
        "SETAPPFOCUS(p)",
        "o:showModal()",
    });

    EXPECT_EQ(evaluate("cRok"), "2024");
    // The view is taken before the user acts, so it marks 1 although the user then marks 2.
    // ustawDana(3) finds no third item and leaves the mark at 1.
    EXPECT_THAT(user.windows,
                ElementsAre(Dialog::View{"Rok", {"Rok księgowy"}, {}, {{"2023"}, {"2024"}}, 1, {"ZATWIERDŹ"}, {"#8"}}));
    EXPECT_THAT(user.layouts.at(0),
                ElementsAre("OknoModalne {430, 75}", "Napis {10, 45}", "PoleZwijane {150, -125} {270, 190} focus",
                            "PrzyciskGraficzny {315, 50} {20, 20} icon 8 no tab stop",
                            R"(PrzyciskZIkona {5, 10} {100, 25} ZATWIERDŹ icon 9 key 65649 help "Pomoc")"));
}

TEST_F(Windows, ABrowseEvaluatesItsColumnsForEachRowAndKeepsItsPosition) {
    // Cells are computed for each row from p:wiersz, so columns may come in another order than the
    // array: {'a  ', 1.50} is seen as 1.50 and a. Trailing blanks are dropped and NIL becomes an
    // empty text.
    run({
        "o := OknoModalne():new({700, 480}, 'Lista'):create():show()",
        "p := Przegladarka():new(o:drawingArea, {10, 45}, {680, 420}):create()",
        "p:aArray := {{'a  ', 1.50}, {'b', 2}, {NIL, 3}}",
        "p:addColumn({|| p:wiersz[2]}, 13, 'Kwota', , , , 'N'):addColumn(BLOKPOLA('p:wiersz[1]'), 5, 'Nazwa')",
        "p:nPos := 2",
    });
    serveShownWindows();

    EXPECT_THAT(user.windows.at(0).items,
                ElementsAre(Item{Array{"1.50", "a"}}, Item{Array{"2", "b"}}, Item{Array{"3", ""}}));
    EXPECT_EQ(user.windows.at(0).marked, 2);
}

TEST_F(Windows, ATreeCountsFromTopToBottomAndTellsOfMarks) {
    const auto window = OknoModalne::make({600, 400}, "Drzewo");
    const auto tree = window->add<PoleRozgalezione>(Position{}, Extent{});
    const auto remove = window->add<PrzyciskZIkona>(Position{}, Extent{}, "Usuń", Ikona::usun);
    const auto first = tree->add(nullptr, "A");
    tree->add(nullptr, "B");
    // Positions follow the tree and not the order of adding: A is 1, A1 2, A1a 3, A2 4 and B 5,
    // although B was added second.
    tree->add(tree->add(first, "A1"), "A1a");
    tree->add(first, "A2", 7);
    Value selected;
    tree->bOnMarked = [=] { remove->enable(!tree->getData()->xDane.isNil()); };
    tree->bOnSelected = [&] { selected = tree->getData()->xDane; };
    remove->activate = [=] { tree->clear(); };
    // Marks A, which carries no value, so bOnMarked disables the button. The callback must be set
    // by then for the first view to show that.
    tree->SelectFirstItem();

    const auto refused = [](Dialog& seen) { EXPECT_FALSE(seen.press("Usuń") || seen.mark(0) || seen.mark(6)); };
    const auto emptied = [](Dialog& seen) { EXPECT_THAT(seen.view().items, IsEmpty()); };
    // Position 4 is A2, whose value 7 enables the button and is then selected. The second select
    // meets an emptied tree and must leave selected at 7.
    user.willDo({refused, 4, &Dialog::select, "Usuń", emptied, &Dialog::select});
    window->showModal();

    EXPECT_THAT(user.windows.at(0).items,
                ElementsAre(Item{"A"}, Item{"A1", 1}, Item{"A1a", 2}, Item{"A2", 1}, Item{"B"}));
    EXPECT_THAT(user.windows.at(0).disabled, ElementsAre("Usuń"));
    EXPECT_EQ(selected, 7);
}

TEST_F(Windows, OutliveTheirMakerAndAreFreedByTheirOwnAction) {
    std::weak_ptr<OknoModalne> watched;
    int seenAfterDestroy = 0;
    {
        const auto window = OknoModalne::make({340, 80}, "Okno");
        // The closure holds the window that holds it, a cycle destroy has to break for watched to
        // expire. Yet the closure must live until it returns, because owned is read after destroy.
        // The unique_ptr makes it move-only, so activate cannot demand a copyable action.
        addOkCancel(*window).ok->activate = [window, &seenAfterDestroy, owned = std::make_unique<int>(7)] {
            window->destroy();
            seenAfterDestroy = *owned;
        };
        window->show();
        watched = window;
    }
    EXPECT_THAT(user.windows, IsEmpty());

    user.willDo({"OK"});
    serveShownWindows();
    EXPECT_EQ(seenAfterDestroy, 7);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Windows, AreServedNewestFirstAndClosedWhenTheUserLeaves) {
    // The window hidden is never shown and gone is destroyed before showModal, so neither reaches
    // the user.
    run({
        "OknoModalne():new({1, 1}, 'older'):create():show():close := {|| POWIADOMIENIE('closing')}",
        "OknoModalne():new({1, 1}, 'newer'):create():show()",
        "OknoModalne():new({1, 1}, 'hidden'):create()",
        "OknoModalne():new({1, 1}, 'gone'):create():show():destroy():showModal()",
    });
    serveShownWindows();
    serveShownWindows();

    EXPECT_THAT(user.windows, ElementsAre(Field(&Dialog::View::title, "newer"), Field(&Dialog::View::title, "older")));
    EXPECT_THAT(user.notices, ElementsAre("closing"));
}

TEST_F(Windows, AreDestroyedWhenAnErrorLeavesTheirAction) {
    const auto window = OknoModalne::make({340, 80}, "Okno");
    addOkCancel(*window).ok->activate = [] { throw RuntimeError("failed"); };
    user.willDo({"OK"});

    EXPECT_EQ(errorOf([&] { window->showModal(); }), "failed");
    EXPECT_FALSE(window->isOpen());
}

TEST_F(Windows, StillOpenAreFreedWithTheClassVariables) {
    // The pointer returned by make is gone after this line, so the class variables are what keeps
    // the window alive for lock below.
    std::weak_ptr<OknoModalne> watched = OknoModalne::make({340, 80}, "Okno");
    addOkCancel(*watched.lock());

    classObject("OknoModalne").dropVariables();
    EXPECT_TRUE(watched.expired());
}

class YearField final : public PoleZwijane {
public:
    std::string_view className() const override { return "YearField"; }
    // Adds the marked position to 2000: the second item gives 2002 and no mark gives 2000.
    // Expressions reach it as pobierzDana.
    int year() const { return 2000 + pobierzDana(); }
};

TEST_F(Windows, ADropDownCanBeSubclassed) {
    Module module;
    module.defineClass("YearField", [](ClassBuilder& c) {
        c.inherits("PoleZwijane").constructor<YearField>().method("pobierzDana", &YearField::year);
    });

    run({"p := YearField():new(NIL, {0, 0}, {1, 1}):create():addItem('a'):addItem('b')"});
    EXPECT_EQ(evaluate("{p:pobierzDana(), p:pobierzZawartosc()}"), Value(Array{2000, ""}));
    EXPECT_EQ(evaluate("{p:ustawDana(2):pobierzDana(), p:pobierzZawartosc()}"), Value(Array{2002, "b"}));
}

TEST_F(Windows, AChoiceReportsTheMarkedRowOrTheCancel) {
    std::vector<int> outcomes;
    const auto choose = [&](std::vector<ScriptedUser::Step> steps) {
        showChoice({.title = "Wybierz",
                    .columns = {{"Numer", 8, "C"}, {"Data", 10, "D"}},
                    .stretchedColumn = 2,
                    .rows = {Array{"FV 1 ", Date::fromIso("2024-01-31")}, Array{"FV 2", Date()}},
                    .onChosen = [&](int position) { outcomes.push_back(position); },
                    .onCancelled = [&] { outcomes.push_back(0); }});
        user.willDo(std::move(steps));
        serveShownWindows();
    };
    const auto closed = [](Dialog& seen) { EXPECT_FALSE(seen.isOpen()); };
    choose({"OK", closed});
    choose({2, &Dialog::select, closed});
    choose({2, "Anuluj", closed});
    // Leaves the window without choosing or cancelling, so neither callback runs and four calls
    // give three outcomes.
    choose({2});

    EXPECT_THAT(outcomes, ElementsAre(1, 2, 0));
    EXPECT_EQ(user.windows.at(0).items.at(0).shown, Value(Array{"FV 1", "31-01-2024"}));
    EXPECT_THAT(user.layouts.at(0),
                ElementsAre("OknoModalne {700, 480}",
                            "Przegladarka {10, 45} {680, 420} lines 2 columns 8C 10D stretched 2 focus",
                            "PrzyciskZIkona {245, 10} {100, 25} OK icon 9 help 1592",
                            "PrzyciskZIkona {355, 10} {100, 25} Anuluj icon 24 help 1593"));
}

TEST_F(Windows, OfWorkShowTheNewestAndGoWithTheirGuards) {
    {
        OknoPostepu progress(2, "Zmiana");
        run({"s := Signal():new()", "w := OknoOczekiwania():new('Pobieranie', , , s)"});
        // The waiting window is newer and stays in front, so this step is not seen yet and back()
        // below still has the cancel signal. The 1 is recorded once w is gone.
        progress.zrob();
        user.activities.back().cancel->set();
        run({"w:destroy():destroy():ustawOpis('unseen')"});
        EXPECT_TRUE(user.busy);
    }

    EXPECT_FALSE(user.busy);
    EXPECT_EQ(evaluate("s:wait(0)"), true);
    EXPECT_THAT(user.activities, ElementsAre(Field(&Activity::done, 0), Field(&Activity::text, "Pobieranie"),
                                             Field(&Activity::done, 1)));
}

TEST_F(Windows, TheOptionsEditorIsLeftToTheHost) {
    run({"OKNOEDYCJIOPCJI():Stworz('Ewidencje')"});

    EXPECT_THAT(user.hostMessages, ElementsAre("OknoEdycjiOpcji:Stworz"));
    EXPECT_THAT(user.hostArguments, ElementsAre(Value(Array{"Ewidencje"})));
}

TEST(Colours, HaveRedInTheLowestByte) {
    // 217 + 83 * 256 + 79 * 65536 is 5198809, and bit 24, which is also set, adds 16777216.
    EXPECT_EQ(call("GRAMAKERGBCOLOR", Array{217, 83, 79}), 21976025);
}

}  // namespace
}  // namespace vostrel
