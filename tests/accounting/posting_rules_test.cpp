/*
 * Asks `KsiegowanieAutomatyczne` which account, settlement and description belong to a document
 * symbol. Rules come from REGKS; on first use, older ones are moved there from Ustawienia.ini. For
 * a symbol the rules are tried from the greatest condition text down: KLIENT: markers are filled
 * with the contractor's values, the condition is evaluated on the caller's current row, and the
 * first that holds answers. A condition that fails is reported to the user and skipped, and 0
 * means that no rule applied.
 */
#include "platform/application/firm.hpp"
#include "platform/morwal/texts.hpp"
#include "platform/runtime/files.hpp"
#include "support/firm.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

const Receiver ksiegowanie("KsiegowanieAutomatyczne");

class PostingRules : public FirmTest {
protected:
    // With this switch off the account is 0 whatever the rules say, so it is on before any rule is
    // tried.
    PostingRules() { oFirma().ksiegowanieAutomatyczne = true; }

    static void addRule(const std::string& condition, int account, const char* symbol = "FA") {
        addRow("REGKS", {{"SYMBOL", symbol}, {"WARUNEK", condition}, {"KONTO", account}});
    }
    // The trailing blank is deliberate: the rules are stored under FA and still have to be found.
    static Value account(const Value& contractor = NIL) { return ksiegowanie("ksiegowanie", "FA ", contractor); }
    static Value answers(const Value& symbol) {
        return Array{ksiegowanie("ksiegowanie", symbol), ksiegowanie("rozrachunki", symbol),
                     ksiegowanie("opisZdarzenia", symbol)};
    }
    static Value rules() { return rowsOf("REGKS", {"SYMBOL", "WARUNEK", "KONTO", "ROZRACH", "OPIS"}); }

    const std::string settings = root() + "/Ustawienia.ini";
    ScriptedUser user;
};
ON_BOTH_STORAGES(PostingRules);

TEST_P(PostingRules, AnswerWhatTheFirmHasSwitchedOn) {
    // Padded to 254 characters because the description comes back at its full stored width.
    const std::string sale = FILL("Sprzedaż", 254);
    addRow("REGKS", {{"SYMBOL", "FA"}, {"KONTO", 7}, {"ROZRACH", 1}, {"OPIS", sale}});
    // A rule with an empty symbol must not answer for a blank or NIL symbol.
    addRule("", 9, "");

    // The rule stores settlement 1, but 0 is answered until rozrachunkiAutomatyczne is on. The
    // description comes as soon as either switch is on.
    EXPECT_EQ(answers("FA"), (Array{7, 0, sale}));
    for (const Value& symbol : {Value("WZ"), Value("   "), NIL})
        EXPECT_EQ(answers(symbol), (Array{0, 0, ""})) << symbol;
    oFirma().ksiegowanieAutomatyczne = false;
    EXPECT_EQ(answers("FA"), (Array{0, 0, ""}));
    oFirma().rozrachunkiAutomatyczne = true;
    EXPECT_EQ(answers("FA"), (Array{0, 1, sale}));
}

TEST_P(PostingRules, AreTriedFromTheGreatestConditionOnTheCallersRecord) {
    // Stored in the opposite of the order they are tried in: "VAT > 100" sorts above "BRUTTO >
    // 100", and the empty condition, which holds for any row, comes last.
    addRule("", 1);
    addRule("BRUTTO > 100", 2);
    addRule("VAT > 100", 3);
    const RowView entry = standOn("WPISY", {{"BRUTTO", 1230}, {"VAT", 230}});

    EXPECT_EQ(account(), 3);
    entry.set("VAT", 0);
    EXPECT_EQ(account(), 2);
    entry.set("BRUTTO", 0);
    EXPECT_EQ(account(), 1);
}

TEST_P(PostingRules, PutTheContractorsFieldsInOnceAndAsValues) {
    // The name contains both kinds of quotes and the text of another marker. A second round of
    // replacement would turn that KLIENT:NIP into 123 and the comparison would fail.
    addRow("KLIENT", {{"NAZWA_SKR", "ALFA"},
                      {"NAZWA_PEL", " \"A\" 'B' KLIENT:NIP"},
                      {"NIP_KOD", "DE"},
                      {"NIP", "123"},
                      {"PREF_CENA", -2},
                      {"TP", true}});
    // The marker text is split in two so that it is not replaced in the rule itself. Pasted in
    // bare, -2 would read 1--2; as a value it gives 1-(-2) = 3. KLIENT:X names no field and stays
    // as text of 8 characters.
    addRule(R"(KLIENT:NAZWA_PEL == """A"" 'B' KLIENT" + ":NIP" .AND. KLIENT:NIP_KOD + KLIENT:NIP == "DE123")"
            R"( .AND. KLIENT:TP.AND.1-KLIENT:PREF_CENA == 3 .AND. KLIENT:EMAIL == "" .AND. Len("KLIENT:X") == 8)",
            5);
    // A NULL must compare equal to an empty text.
    if (onSql())
        runSql("UPDATE KLIENT SET EMAIL=NULL");

    EXPECT_EQ(account("ALFA"), 5);
    EXPECT_THAT(user.failures, IsEmpty());
    // An unknown contractor and no contractor at all both leave the markers without values, so
    // each call reports one failure.
    EXPECT_EQ(account("BETA"), 0);
    EXPECT_EQ(account(), 0);
    EXPECT_THAT(user.failures, SizeIs(2));
}

TEST_P(PostingRules, TakeAFieldThatAnOlderContractorTableLacksAsBlank) {
    // The three columns cover a text, a number and a logical, whose blanks are "", 0 and false.
    dropFields("KLIENT", {"EMAIL", "PREF_CENA", "TP"});
    addRow("KLIENT", {{"NAZWA_SKR", "ALFA"}});
    addRule(R"(KLIENT:EMAIL == "" .AND. KLIENT:PREF_CENA == 0 .AND. .NOT. KLIENT:TP)", 5);

    EXPECT_EQ(account("ALFA"), 5);
    EXPECT_THAT(user.failures, IsEmpty());
}

TEST_P(PostingRules, LetNoNameOutOfTheQuotesAroundItsMarker) {
    addRow("KLIENT", {{"NAZWA_SKR", "ALFA"}, {"NAZWA_PEL", "Hurt Alfa"}});
    // Once the quotes around the marker were closed, this name and the next would add .OR. .T. and
    // make the condition true for any contractor.
    addRow("KLIENT", {{"NAZWA_SKR", "BETA"}, {"NAZWA_PEL", "' .OR. .T. .OR. '"}});
    addRow("KLIENT", {{"NAZWA_SKR", "GAMMA"}, {"NAZWA_PEL", "='' .OR. .T. .OR. "}});
    addRow("KLIENT", {{"NAZWA_SKR", "O'HARA"}});
    addRule("'Hurt' $ 'KLIENT:NAZWA_PEL'", 2);
    addRule(R"("KLIENT:NAZWA_PEL" == "Detal")", 3, "WZ");
    addRule(R"("O'HARA" == KLIENT:NAZWA_SKR)", 4, "PZ");

    EXPECT_EQ(account("ALFA"), 2);
    EXPECT_EQ(ksiegowanie("ksiegowanie", "PZ", "O'HARA"), 4);
    // The rule is given up with a message, not just found false; together with GAMMA that makes
    // the two failures counted below.
    EXPECT_EQ(account("BETA"), 0);
    EXPECT_EQ(ksiegowanie("ksiegowanie", "WZ", "GAMMA"), 0);
    EXPECT_THAT(user.failures, SizeIs(2));
}

TEST_P(PostingRules, SkipAConditionThatFailsOrIsNoLogical) {
    // Three ways to fail: an error while evaluating, a block that calls itself without end, and
    // brackets that do not close and fill the whole width of the condition.
    const std::vector<std::string> broken{"Select(99) + KLIENT:NIP", "Eval({|f| Eval(f, f)}, {|f| Eval(f, f)})",
                                          std::string(254, '(')};
    addRow("KLIENT", {{"NAZWA_SKR", "ALFA"}});
    for (const std::string& condition : broken)
        addRule(condition, 2);
    // Gives a number instead of a logical, so account 3 is not used; unlike the broken ones it
    // causes no message.
    addRule("1", 3);
    addRule("", 1);
    standOn("WPISY", Fields{});
    const ExpectAreaKept kept;
    eval("Diagnostyka():wlaczona := .T.");

    EXPECT_EQ(account("ALFA"), 1);
    const auto message = [&](std::size_t i) { return "Błąd w trakcie wykonywania warunku " + FILL(broken[i], 254); };
    // The messages follow the order of trying: S sorts above E, and E above the bracket.
    EXPECT_THAT(user.failures, ElementsAre(message(0), message(1), message(2)));
    EXPECT_THAT(user.traces, SizeIs(3));
}

TEST_P(PostingRules, AreMovedOutOfTheSettingsFileOnFirstUse) {
    // KRA has no usable account but a settlement of 2, so it is moved with account 0. PZ has
    // neither, so it stays in the file together with its description.
    replaceFile(settings,
                "[Księgowanie automatyczne]\nKRA=abc\nPZ=x\nWZ=3\n[Rozrachunki automatyczne]\nKRA=2\n"
                "[Opis zdarzenia gospodarczego]\nWZ=Wydanie\nPZ=Przyjęcie\n");

    EXPECT_EQ(ksiegowanie("ksiegowanie", "WZ "), 3);
    EXPECT_EQ(rules(), (Array{Array{"WZ", "", 3, 0, "Wydanie"}, Array{"KRA", "", 0, 2, ""}}));
    EXPECT_EQ(readFile(settings),
              "[Księgowanie automatyczne]\nPZ=x\n[Rozrachunki automatyczne]\n"
              "[Opis zdarzenia gospodarczego]\nPZ=Przyjęcie\n");

    // The move is done once, so a rule written to the file afterwards is not picked up.
    replaceFile(settings, "[Księgowanie automatyczne]\nFA=4\n");
    EXPECT_EQ(account(), 0);
}

TEST_P(PostingRules, AnswerWhenTheSettingsFileCannotBeRead) {
    // The tests run as root, who may read any file; a folder in the file's place cannot be read by anyone.
    makeFolder(settings);
    addRule("", 4);
    eval("Diagnostyka():wlaczona := .T.");

    // Asked twice, yet a single trace is expected: the failed read is not tried again, and the
    // rules in the table keep working.
    EXPECT_EQ(account(), 4);
    EXPECT_EQ(account(), 4);
    EXPECT_THAT(user.traces, ElementsAre(::testing::HasSubstr("Ustawienia.ini")));
    EXPECT_EQ(rules(), (Array{Array{"FA", "", 4, 0, ""}}));
}

TEST_P(PostingRules, StayInTheSettingsFileUntilTheyAreStored) {
    // Eleven digits are more than the account column takes, so this line has to stay in the file
    // while FA=4 is moved out.
    const std::string tooWide = "[Księgowanie automatyczne]\nWZ=12345678901\n";
    replaceFile(settings, tooWide + "FA=4\n");
    EXPECT_EQ(account(), 4);
    EXPECT_EQ(readFile(settings), tooWide);

    replaceFile(settings, tooWide + "PZ=5\n");
    dropTable("REGKS");
    // Called directly because the first use is already over. Without the table nothing can be
    // stored, so the file must stay as it was.
    EXPECT_EQ(ksiegowanie("initClass"), NIL);
    EXPECT_EQ(readFile(settings), tooWide + "PZ=5\n");
}

}  // namespace
}  // namespace vostrel
