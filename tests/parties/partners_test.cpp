/*
 * Checks what is known of a firm's partners: their loaded fields, insurance data, tax form, share
 * changes and exemption periods. Many messages answer from the current WSPOLNIK row, so a test
 * first stands on a row; others work on an object loaded from it or on plain texts. Partners are
 * matched across years and firms by an identifier, because record numbers differ between tables.
 * Several tests also demand that the current work area is unchanged after the calls.
 */
#include <csignal>

#include "platform/runtime/text.hpp"
#include "support/child_process.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const Receiver wspolnik("Wspolnik");
constexpr const char* inventory = "wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudnia";

/// The answers to several messages, texts without trailing blanks.
Array answers(const Receiver& receiver, std::initializer_list<const char*> messages) {
    Array all;
    for (const char* message : messages) {
        const Value answer = receiver(message);
        // Fields come back at their stored width; only texts are trimmed, so that numbers and
        // logical values keep their type.
        all.add(answer.isText() ? trimRight(answer.text()) : answer);
    }
    return all;
}

Receiver loaded() {
    // Reads whichever WSPOLNIK row is current, so a row must be stood on first.
    return Receiver(wspolnik("new"))("wczytaj");
}

using Partners = FirmTest;
ON_BOTH_STORAGES(Partners);

TEST_P(Partners, AreLoadedFieldByField) {
    const std::tuple<const char*, const char*, Value> mirror[] = {
        {"imie", "IMIE", "Jan"},
        {"nazwisko", "NAZWISKO", "Żuk"},
        {"dataUrodzenia", "DATAURODZE", Date(1980, 2, 3)},
        {"kodTytuluUbezpieczen", "KOD_T_UB", "051000"},
        {"nip", "NIP", "111-111-11-11"},
        {"pesel", "PESEL", "80020312345"},
        {"zusPesel", "Z_PESEL", "1"},
        {"zusTypIdentyfikatora", "Z_RDOK", 2},
        {"zusIdentyfikator", "Z_DOKUMENT", "AB1"},
        {"urzadSkarbowy", "URZADSKARB", "US"},
        {"ulica", "ULICA", "Polna"},
        {"nrDomu", "NRDOMU", "4"},
        {"nrLokalu", "NRLOKALU", "2"},
        {"kod", "KOD", "00-950"},
        {"miejscowosc", "MIEJSCOWOS", "Łódź"},
        {"lUlgaDlaPracujacychSeniorow", "ULGA_PEME", true},
        {"lUlgaDlaRodzin4plus", "ULGA_R4P", true},
        {"lUlgaNaPowrot", "ULGA_POW", true},
        {"podOkres", "POD_OKRES", 3},
    };
    // A fresh row with one field filled shows a variable that is loaded from the wrong field,
    // since it would come out empty.
    for (const auto& [variable, field, value] : mirror) {
        const RowView row = standOn("WSPOLNIK", {{field, value}});
        const Receiver partner = loaded();
        EXPECT_EQ(partner(variable), row.value(field)) << variable;
        // Clearing must reach the same variable, or a reused object would carry the former
        // partner's data over.
        partner("init");
        EXPECT_TRUE(partner(variable).empty()) << variable;
    }
}

TEST_P(Partners, HaveTheStoredAccountOrTheOneOfTheirNip) {
    // Tables may lack these columns. The account is then computed from the NIP, and January's
    // changes read as an empty text like those of the other months.
    dropFields("WSPOLNIK", {"MIKRO_R", "ZMIANA01"});
    standOn("WSPOLNIK", {{"NIP", "111-111-11-11"}, {"NRS", "14999999990000000000000001"}});

    EXPECT_THAT(loaded()("mikroRachunek").text(), ::testing::EndsWith(" 1010 0071 2222 1111 1111 1100"));
    EXPECT_EQ(loaded()("numerRachunkuSkladkowego"), "14 9999 9999 0000 0000 0000 0001");
    EXPECT_EQ(wspolnik("przeczytajZmianyZDBDoTablicy"), Array(std::vector<Value>(12, "")));
}

TEST_P(Partners, AreReportedForInsuranceUnderTheirOtherDataIfThoseHaveAName) {
    const struct {
        // A surname or first name among the Z_ fields switches to this other data as a whole, and
        // no gap is filled from the partner's own. With Ewa and no surname, the surname stays
        // empty rather than becoming Żuk.
        Fields insurance;
        // Surname, first name, PESEL, document type and number. Type P stands with the PESEL and
        // is the answer unless a name, a type 1 or 2 and a document number are there without a
        // Z_PESEL.
        Array ofRow;
        // The object differs from the row when the other data have no name: it still gives type 1
        // with AB1, and without a document an empty number instead of the partner's own PESEL.
        Array ofObject;
    } cases[] = {
        {{}, {"Żuk", "Jan", "own", "P", "own"}, {"P", ""}},
        {{{"Z_RDOK", 1}, {"Z_DOKUMENT", "AB1"}}, {"Żuk", "Jan", "own", "P", "own"}, {"1", "AB1"}},
        {{{"Z_NAZWISKO", "Lis"}, {"Z_RDOK", 2}, {"Z_DOKUMENT", "AB1"}}, {"Lis", "", "", "2", "AB1"}, {"2", "AB1"}},
        {{{"Z_IMIE", "Ewa"}, {"Z_RDOK", 3}, {"Z_DOKUMENT", "AB1"}}, {"", "Ewa", "", "P", ""}, {"P", ""}},
        {{{"Z_IMIE", "Ewa"}, {"Z_RDOK", 1}}, {"", "Ewa", "", "P", ""}, {"P", ""}},
        {{{"Z_IMIE", "Ewa"}, {"Z_PESEL", "7"}, {"Z_RDOK", 1}, {"Z_DOKUMENT", "AB1"}},
         {"", "Ewa", "7", "P", "7"},
         {"P", "7"}},
    };
    for (const auto& [insurance, ofRow, ofObject] : cases) {
        standOn("WSPOLNIK", {{"NAZWISKO", "Żuk"}, {"IMIE", "Jan"}, {"PESEL", "own"}}).set(insurance);
        EXPECT_EQ(Value(answers(wspolnik, {"Z_NAZWISKO", "Z_IMIE", "Z_PESEL", "Z_RDOK", "Z_DOKUMENT"})), ofRow);
        EXPECT_EQ(Value(answers(loaded(), {"_ZusTypIdentyfikatora", "_ZusIdentyfikator"})), ofObject);
    }
}

TEST_P(Partners, AreFoundInAnotherYearByTheirIdentifier) {
    // The same NIP and name, but a PESEL other than the "80" looked for, which must rule this row
    // out. The next row has no PESEL and so does not contradict the identifier.
    addRow("WSPOLNIK", {{"NAZWISKO", "Gesla"}, {"IMIE", "Jazn"}, {"NIP", "123"}, {"PESEL", "80020312345"}}, 2023);
    const int wanted = addRow("WSPOLNIK", {{"NAZWISKO", "GESLA"}, {"IMIE", "JAZN"}, {"NIP", "123"}}, 2023);
    const RowView own =
        standOn("WSPOLNIK", {{"NAZWISKO", "Gęślą "}, {"IMIE", " Jaźń"}, {"NIP", "1-2 3"}, {"PESEL", "80"}});
    const ExpectAreaKept kept;
    const Value identifier = wspolnik("IdentyfikatorWspolnika");
    const Array nobody{"", "", "NIKT"};
    const auto find = [](auto... arguments) { return wspolnik("znajdzNumerWspolnikaPoIdentyfikatorze", arguments...); };

    // NIP without separators, PESEL, and the name in capitals without Polish accents or outer
    // blanks, so that differently typed rows still match.
    EXPECT_EQ(identifier, (Array{"123", "80", "GESLA JAZN"}));
    EXPECT_EQ(find(NIL, 2023, identifier), wanted);
    // An empty folder and no year mean the current firm and year.
    EXPECT_EQ(find("", NIL, identifier), own.recordNumber());
    // The fourth argument is the answer for a search that finds nothing, here for a year without
    // data.
    EXPECT_EQ(find(NIL, 2019, identifier, -1), -1);
    EXPECT_EQ(find(NIL, NIL, nobody), NIL);
    // The last argument lets a lone partner stand in for one who is not found. This year has one
    // row; 2023 has two, so there the answer stays NIL.
    EXPECT_EQ(find(NIL, NIL, nobody, NIL, true), own.recordNumber());
    EXPECT_EQ(find(NIL, 2023, nobody, NIL, true), NIL);

    EXPECT_EQ(wspolnik("otworzZbiorWspolnikaPoIdentyfikatorze", NIL, 2023, nobody), false);
    EXPECT_EQ(wspolnik("otworzZbiorWspolnikaPoIdentyfikatorze", root(), 2023, identifier), true);
    EXPECT_EQ(currentRow().trimmed("IMIE"), "JAZN");
    // A successful opening leaves the table open on the row found, so it has to be closed before
    // the guard compares the work area.
    call("ZAMKNIJZBIOR");
}

TEST_P(Partners, AreFoundInAnotherFirmOfEitherStorage) {
    addRow("WSPOLNIK", {{"NAZWISKO", "Żuk"}});
    const int wanted = addRow("WSPOLNIK", {{"NAZWISKO", "Żuk"}}, 2023);
    // The open firm takes both storages in turn while the searched one has that of the test's
    // parameter, so all four pairings occur.
    for (const FirmStorage storage : {FirmStorage::files, FirmStorage::sql}) {
        const TemporaryFolder other;
        createFirm(other.path(), {2023}, storage);
        openFirm(other.path());
        EXPECT_EQ(wspolnik("znajdzNumerWspolnikaPoIdentyfikatorze", root(), 2023, Array{"", "", "ZUK"}), wanted);
    }
}

// The firm's settings accumulate from step to step, so each new answer also shows precedence: the
// card goes before the lump sum, and the lump sum before PIT5L. PIT5L needs both the value 2 in
// the row and the firm's pkpir.
TEST_P(Partners, TakeTheFirmsTaxFormUnlessTheyStoreOne) {
    const RowView row = standOn("WSPOLNIK", {{"PIT5L", 1}, {"D2FORMA", "WLASNA"}});
    EXPECT_EQ(wspolnik("D1FORMA"), "PIT5");
    row.set("PIT5L", 2);
    EXPECT_EQ(wspolnik("D1FORMA"), "PIT5L");
    eval("oFirma:pkpir := .F.");
    EXPECT_EQ(wspolnik("D1FORMA"), "PIT5");
    eval("oFirma:ryczalt := .T.");
    EXPECT_EQ(wspolnik("D1FORMA"), "RYCZALT");
    eval("oFirma:kartaPodatkowa := .T.");
    EXPECT_EQ(wspolnik("D1FORMA"), "KARTA");
    // The second form is stored in the row and stands, although the firm is on the card by now.
    EXPECT_EQ(wspolnik("D2FORMA"), row.value("D2FORMA"));
}

TEST_P(Partners, SetTheDecemberInventoryOnlyAsASoleOwner) {
    addRow("WSPOLNIK", {{"INWENT12", true}}, 2023);
    standOn("KLIENT", {{"NAZWA_SKR", "A"}});
    const ExpectAreaKept kept;
    eval("oFirma:IloscWspolnikow := 1");
    // The row of 2023 holds true, but another year's row is neither read nor changed.
    EXPECT_EQ(wspolnik(inventory, true), false) << "there is no row to set";

    addRow("WSPOLNIK", {});
    EXPECT_EQ(wspolnik(inventory, true), true);
    // Only a logical value sets the field; 0 merely asks, so true remains.
    EXPECT_EQ(wspolnik(inventory, 0), true);
    EXPECT_EQ(wspolnik(inventory, false), false);

    eval("oFirma:IloscWspolnikow := 2");
    EXPECT_EQ(wspolnik(std::string(inventory) + "Dostepne"), false);
    // With two partners the message still answers, but the value given is not written.
    EXPECT_EQ(wspolnik(inventory, true), false);
    addRow("WSPOLNIK", {{"INWENT12", true}});
    EXPECT_EQ(wspolnik(inventory, false), true);
    EXPECT_EQ(wspolnik("liczbaWspolnikow"), 2);
}

TEST_P(Partners, KeepTheDecemberInventoryOfARowThatAnotherWorkstationHolds) {
    const ChildProcess other([] {
        const Lock held = FORCERECLOCK(standOn("WSPOLNIK", {{"INWENT12", true}}));
        // The child stops itself with the lock still in scope, so the row stays held while the
        // parent goes on; awaitStop makes sure that the lock is taken first.
        std::raise(SIGSTOP);
    });
    other.awaitStop();
    eval("oFirma:IloscWspolnikow := 1");

    // The row cannot be locked, so the answer is the stored true, not the false that was asked
    // for.
    EXPECT_EQ(wspolnik(inventory, false), true);
}

TEST_P(Partners, AreNoneWithoutTheirTable) {
    dropTable("WSPOLNIK");
    // The firm claims one partner, yet without the table the count is 0 and the setting is refused
    // quietly.
    eval("oFirma:IloscWspolnikow := 1");
    EXPECT_EQ(wspolnik(inventory, true), false);
    EXPECT_EQ(wspolnik("liczbaWspolnikow"), 0);
}

TEST_P(Partners, KeepTheirShareChangesByMonth) {
    standOn("WSPOLNIK", {{"ZMIANA01", "1=50"}, {"ZMIANA12", "2=40"}});
    // Twelve texts counted from 1 by month; checking both ends would show a shift by one.
    const Array months = wspolnik("przeczytajZmianyZDBDoTablicy").array();
    EXPECT_EQ(trim(months.at(1).text()), "1=50");
    EXPECT_EQ(trim(months.at(12).text()), "2=40");
}

TEST(PartnerShares, AreReadFromTheWellFormedPairs) {
    RokKsiegowy() = 2024;
    // Pairs of day and share are parted by semicolons. A lone 7 and 15=40=3 are left out, and
    // blanks around 5 and 33.5 do not matter.
    EXPECT_EQ(wspolnik("ParsujZmiany", "1=50;;7;15=40=3; 5 = 33.5  "), eval("{{1, 50}, {5, 33.5}}"));
    // "D" turns the day into a date in the given month of the accounting year set above. April has
    // no 31st, so that pair keeps its share with an empty date.
    EXPECT_EQ(wspolnik("ParsujZmiany", "15=40;31=1", "D", 4), (Array{Array{Date(2024, 4, 15), 40}, Array{Date(), 1}}));
    EXPECT_EQ(wspolnik("ParsujZmiany", "1=50", "X"), Array());
    EXPECT_EQ(wspolnik("maksymalnyUdzial", "1=50;15=40", 30), 50);
    EXPECT_EQ(wspolnik("maksymalnyUdzial", "", 30), 30);
}

// Changes are taken in the order written and the walk ends at the first one after the day. On 10
// March "15=40;1=50" stops at the 15th and never reaches the 1st, so the basic 60 holds. The
// changes belong to 2024: a day in 2023 precedes them, one in 2025 follows them. The 31st of April
// is no date and changes nothing.
TEST(PartnerShares, FollowTheChangesUpToTheFirstLaterOne) {
    const struct {
        Date day;
        const char* changes;
        int share;
    } cases[] = {
        {{2024, 3, 14}, "1=50;15=40", 50}, {{2024, 3, 15}, "1=50;15=40", 40}, {{2024, 3, 10}, "15=40;1=50", 60},
        {{2023, 3, 10}, "1=50", 60},       {{2025, 3, 10}, "15=40", 40},      {{2024, 4, 1}, "31=40", 60},
    };
    RokKsiegowy() = 2024;
    for (const auto& [day, changes, share] : cases)
        EXPECT_EQ(wspolnik("udzialNaDzien", day, changes, 60), share) << day.toString() << ' ' << changes;
}

TEST(ExemptionPeriods, SurviveTheirXml) {
    const Value sick = Array{"L4", Date(2024, 1, 2), Date(2024, 1, 10), 0};
    // The second period has characters that XML must escape, an open end and a nonzero code, which
    // are the parts easily lost on the way.
    const Array periods{sick, Array{"Ż \"<&>\"", Date(2024, 2, 1), Date(), 331}};

    EXPECT_EQ(wspolnik("okresyZwolnieniaZXML", wspolnik("okresyZwolnieniaDoXML", periods)), periods);
    EXPECT_THAT(
        wspolnik("okresyZwolnieniaDoXML", Array{sick}).text(),
        AllOf(HasSubstr(R"(<okresZwolnienia powod="L4" od="02-01-2024" do="10-01-2024")"), Not(HasSubstr("kod"))));
    EXPECT_EQ(wspolnik("okresyZwolnieniaDoXML", Array()), "");
    EXPECT_EQ(wspolnik("okresyZwolnieniaZXML", "  "), Array());
    // Elements of other names are skipped, and missing attributes become an empty text or date.
    EXPECT_EQ(wspolnik("okresyZwolnieniaZXML", "<root><inny kod='1'/><okresZwolnienia kod='2'/></root>"),
              Array{Value(Array{"", Date(), Date(), 2})});
    EXPECT_EQ(wspolnik("powodOkresuZwolnieniaPelen", "L4"), "L4");
    EXPECT_EQ(wspolnik("powodOkresuZwolnieniaPelen", "Inny"), "Inny powód");
}

}  // namespace
}  // namespace vostrel
