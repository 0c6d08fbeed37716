/*
 * Checks how `Ewidencje` classifies, lists, names and changes the current and the shown register,
 * and how the field `PoleNumeruEwidencji` holds a choice. Zero means no register and NIL means all
 * of them, a difference that runs through the lists, fields and windows. Window tests first queue
 * the user's steps, then call the method, and only then run serveShownWindows, which works the
 * windows. The outcome is read from the class variables, the recorded windows and the host
 * messages.
 */
#include "platform/morwal/texts.hpp"
#include "platform/runtime/binding.hpp"
#include "support/firm.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Receiver ewidencje("Ewidencje");
const Receiver poleNumeru("PoleNumeruEwidencji");

class Registers : public FirmTest {
protected:
    Registers() {
        // Register 7 is stored before 3, so table order differs from number order. The blank
        // before the description shows where texts are trimmed.
        addRow("EWID", {{"NR_EWID", 7}, {"OPIS", " Sklep"}});
        addRow("EWID", {{"NR_EWID", 3}, {"OPIS", "Najem"}, {"DOMYSLNA", true}});
    }

    static void switchOff() { eval("Ewidencje():EwidencjeAktywne := .F."); }
    static Value variables() {
        return Array{ewidencje("NumerEwidencji"), ewidencje("PokazNumerEwidencji"), ewidencje("OpisEwidencji")};
    }

    // forShown chooses the kind of field: true for the shown register, where NIL can stand for
    // all, false or NIL for a single one.
    static Receiver field(const Value& forShown) {
        return Receiver(poleNumeru("new", NIL, Array{0, 0}, Array{1, 1}, forShown))("create");
    }
    static Value readings(const Receiver& field) {
        return Array{field("pobierzDana"), field("pobierzNumerEwidencji"), field("pobierzPokazNumerEwidencji"),
                     field("domyslna"), field("opis")};
    }

    // Descriptions come back padded to 100 characters, so the expected ones are padded too.
    const std::string shop = FILL(" Sklep", 100);
    const std::string rental = FILL("Najem", 100);
    ScriptedUser user;
};
ON_BOTH_STORAGES(Registers);

TEST(RegisterNumber, IsOneRegisterOrNoneOrAll) {
    struct Case {
        Value number;
        const char* kind;
        int actual;
        const char* shortText;
    };
    // A number of its own for the current register, so that 4 below can only have come from here.
    eval("Ewidencje():NumerEwidencji := 4");
    // -3 counts as a register but has 0 as its actual number. The text "7" is classed as all
    // registers because it is not a number, yet it does not resolve to the current 4 as the real
    // value for all does.
    for (const auto& [number, kind, actual, shortText] :
         {Case{7, "CzyEwidencja", 7, "007"}, Case{-3, "CzyEwidencja", 0, "-03"},
          Case{ewidencje("BrakEwidencji"), "CzyBrakEwidencji", 0, "000"},
          Case{ewidencje("WszystkieEwidencje"), "CzyWszystkieEwidencje", 4, ""},
          Case{"7", "CzyWszystkieEwidencje", 0, ""}}) {
        SCOPED_TRACE(number);
        for (const std::string_view question : {"CzyEwidencja", "CzyBrakEwidencji", "CzyWszystkieEwidencje"})
            EXPECT_EQ(ewidencje(question, number), question == kind) << question;
        EXPECT_EQ(ewidencje("FaktycznyNumerEwidencji", number), actual);
        EXPECT_EQ(ewidencje("KrotkiNumer", number), shortText);
        EXPECT_EQ(ewidencje("CzyPowinienPokazacNumer", number), number.isNumber());
        // The order of arguments matters: a first argument that is no number matches register 7,
        // but as the second argument it does not match 0.
        EXPECT_EQ(ewidencje("CzyZgadzaSieEwidencja", number, 7), number == 7 || !number.isNumber());
        EXPECT_EQ(ewidencje("CzyZgadzaSieEwidencja", 0, number), number == 0);
    }
}

TEST_P(Registers, AreListedInTheTablesOrderAfterTheSpecialChoices) {
    // The elements are the current number, the shown number, the default mark and the description.
    // Both special choices have 0 first, and only 0 or NIL in second place tells them apart.
    const Array none{0, 0, false, "<Brak ewidencji>"};
    const Array all{0, NIL, false, "<Wszystkie ewidencje>"};
    const Array first{7, 7, false, shop};
    const Array second{3, 3, true, rental};
    standOn("WPISY", Fields{});
    const ExpectAreaKept kept;

    EXPECT_EQ(ewidencje("OdczytajEwidencje", true, true), (Array{none, all, first, second}));
    EXPECT_EQ(ewidencje("OdczytajEwidencje", true), (Array{none, first, second}));
    // The second flag adds the choice of all registers only when the first one is set as well.
    EXPECT_EQ(ewidencje("OdczytajEwidencje", NIL, true), (Array{first, second}));
}

TEST_P(Registers, HaveTheFirstMarkedOneAsTheDefault) {
    // Also marked and lower in number, but stored later, so 3 remains the default.
    addRow("EWID", {{"NR_EWID", 1}, {"DOMYSLNA", true}});
    standOn("WPISY", Fields{});
    const ExpectAreaKept kept;
    EXPECT_EQ(ewidencje("DomyslnaEwidencja"), 3);
    dropFields("EWID", {});
    EXPECT_EQ(ewidencje("DomyslnaEwidencja"), 0);
}

TEST_P(Registers, AreNamedFromTheTableButForTheCurrentOne) {
    // Only the number is set, so the current description still says all registers; that is why 3
    // is named so below, although the table calls it Najem.
    eval("Ewidencje():NumerEwidencji := 3");
    standOn("WPISY", Fields{});
    const ExpectAreaKept kept;

    EXPECT_EQ(ewidencje("PelenNumer"), "<Wszystkie ewidencje>");
    EXPECT_EQ(ewidencje("PelenNumer", 0), "<Brak ewidencji>");
    EXPECT_EQ(ewidencje("PelenNumer", 7), "7 - Sklep");
    EXPECT_EQ(ewidencje("PelenNumer", 12), "12 - <Nieznana ewidencja>");
    EXPECT_EQ(ewidencje("PelenNumer", 3), "3 - <Wszystkie ewidencje>");
}

TEST_P(Registers, SwitchedOffLeaveOneChoiceAndOfferTheOptions) {
    const char* both = "<Brak ewidencji/Wszystkie ewidencje>";
    switchOff();
    EXPECT_EQ(ewidencje("KrotkiNumer", 7), "");
    // With the option off, one choice covers both none and all, and it carries the shown number
    // NIL. Setting a shown number of 0 therefore matches no choice and leaves the description
    // empty.
    EXPECT_EQ(readings(field(false)("ustawDana", 0)), (Array{0, 0, NIL, false, both}));
    EXPECT_EQ(readings(field(true)("ustawDana", NIL)), (Array{NIL, 0, NIL, false, both}));
    EXPECT_EQ(readings(field(true)("ustawDana", 0)), (Array{0, 0, 0, false, ""}));

    // The first answer is for Zmien and the second for ZmienPokazywana, so the options open once,
    // and no choice window appears either time.
    user.willAnswer({ScriptedUser::no, ScriptedUser::yes});
    ewidencje("Zmien");
    ewidencje("ZmienPokazywana");
    serveShownWindows();
    EXPECT_EQ(user.questions.at(0),
              "Funkcjonalność ta będzie dostępna dopiero wtedy, gdy zostanie włączona opcja prowadzenia wielu "
              "ewidencji.\r\n\r\nCzy chcesz to zrobić teraz?");
    EXPECT_THAT(user.hostMessages, ElementsAre("OknoEdycjiOpcji:Stworz"));
    EXPECT_THAT(user.hostArguments, ElementsAre(Array{"Ewidencje"}));
    EXPECT_THAT(user.windows, IsEmpty());
}

TEST_P(Registers, FieldHoldsARegisterNumberAndExtendsTheCallersRectangle) {
    const Receiver forNew = field(NIL);
    EXPECT_EQ(readings(forNew("ustawDana", 3)), (Array{3, 3, 3, true, rental}));
    // NIL is not taken as all registers here: the field reads 3, which is both the number just
    // held and the marked default.
    EXPECT_EQ(readings(forNew("ustawDana", NIL)), (Array{3, 3, 3, true, rental}));
    EXPECT_EQ(forNew("pobierzZawartosc"), "3 - Najem");
    EXPECT_EQ(readings(field(true)("ustawDana", 0)), (Array{0, 0, 0, false, "<Brak ewidencji>"}));

    const Array position{100, 50};
    const Array size{210, 20};
    // The caller's own arrays are changed. The height grows from 20 to 200 and the lower edge
    // drops by the same 180, from 50 to -130, so the upper edge stays at 70.
    poleNumeru("new", NIL, position, size);
    EXPECT_EQ(Value(position), (Array{100, -130}));
    EXPECT_EQ(Value(size), (Array{210, 200}));
}

TEST_P(Registers, AChoiceSetsBothTheCurrentAndTheShownOne) {
    eval("Ewidencje():NumerEwidencji := 7");
    // Marks the third item, register 3, before pressing OK; the window had opened with item 2, the
    // current register 7, marked.
    user.willDo({3, "OK"});
    ewidencje("Zmien");
    serveShownWindows();
    EXPECT_EQ(variables(), (Array{3, 3, rental}));
    EXPECT_THAT(user.hostMessages, ElementsAre("GOkno:Aktualizuj"));
    EXPECT_EQ(user.windows.at(0).title, "Zmień ewidencję");
    EXPECT_EQ(user.windows.at(0).items,
              (std::vector<Dialog::Item>{{"<Brak ewidencji>"}, {"7 - Sklep"}, {"3 - Najem"}}));
    EXPECT_EQ(user.windows.at(0).marked, 2);
    EXPECT_THAT(user.layouts.at(0),
                ElementsAre("OknoModalne {340, 80}", "Napis {10, 50}", "PoleNumeruEwidencji {100, -130} {210, 200}",
                            "PrzyciskGraficzny {315, 50} {20, 20} icon 8 no tab stop",
                            "PrzyciskZIkona {60, 10} {100, 25} OK icon 9",
                            "PrzyciskZIkona {170, 10} {100, 25} Anuluj icon 24"));

    // NIL stands for all registers, so OK without another choice keeps the shown number NIL and
    // sets the current one from 3 to 0.
    eval("Ewidencje():PokazNumerEwidencji := NIL");
    user.willDo({"OK"});
    ewidencje("ZmienPokazywana");
    serveShownWindows();
    EXPECT_EQ(variables(), (Array{0, NIL, "<Wszystkie ewidencje>"}));
}

TEST_P(Registers, AreHandedOverOnlyByOk) {
    std::vector<Value> handed;
    // Collects the arguments of each call, so that the number of calls can be checked as well as
    // the values.
    const Block action = makeBlock([&](const Value& a, const Value& b, const Value& c) {
        handed.emplace_back(Array{a, b, c});
    });
    // "#8" presses the button with icon 8, which opens the plan of registers and hands nothing
    // over. Only the last round calls the block.
    for (const char* button : {"Anuluj", "#8", "OK"}) {
        user.willDo({button});
        // No row has the number 12, so nothing is chosen and OK hands over 0, 0 and an empty text.
        // The values go to the block, and the class variables keep their old contents.
        ewidencje("Wybierz", 12, true, action);
        serveShownWindows();
    }

    EXPECT_THAT(handed, ElementsAre(Array{0, 0, ""}));
    EXPECT_THAT(user.hostMessages, ElementsAre("PlanEwidencjiKsiegowych:new", "GOkno:Aktualizuj"));
    EXPECT_EQ(variables(), (Array{0, NIL, "<Wszystkie ewidencje>"}));
}

}  // namespace
}  // namespace vostrel
