/*
 * Covers the memo fields of an entry: NOTATKI and OPIS_KDBR, which a message reads or writes, and
 * UWAGI, whose answer is put together from the remark, a note on the exchange rate and a partner's
 * name. The two storages differ in how a memo is found and in what happens when it cannot be read,
 * so some expectations depend on onSql().
 */
#include "entries.hpp"
#include "platform/tekra/diagnostics.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using EntryMemos = FirmTest;
ON_BOTH_STORAGES(EntryMemos);

const std::string note = "Zastosowano kurs 1 EUR = 4.2500 PLN (Tabela 1/A z dnia 02-01-2024)";
// These four fields produce the note above; the rate 4.25 is printed with four decimals, as
// 4.2500.
const Fields inEuro{{"WALUTA", "EUR"}, {"KURS", 4.25_dec}, {"TABELA", "1/A"}, {"TABELA_D", Date(2024, 1, 2)}};

void addPartner(const char* pesel, const char* surname, const char* name) {
    const Value partner = eval("Wspolnik():new()");
    partner.object()->assign("pesel", pesel);
    partner.object()->assign("nazwisko", surname);
    partner.object()->assign("imie", name);
    oFirma().aWspolnik.add(partner);
}

TEST_P(EntryMemos, AreWrittenByATextAndReadByAnythingElse) {
    for (const char* field : {"NOTATKI", "OPIS_KDBR"}) {
        standOn("DZIENNIK", {{field, "stara"}});
        const ExpectAreaKept kept;
        // Only a text is written. The 0 is not one, so this call reads and the old value stays.
        EXPECT_EQ(entries(field, 0), "stara");
        EXPECT_EQ(entries(field, "żółta"), "żółta");
        EXPECT_EQ(entries(field), "żółta");
        entries(field, "");
        EXPECT_EQ(currentRow().text(field), "");
    }
}

TEST_P(EntryMemos, ComeFromTheNamedTableInTheDatabase) {
    standOn("WPISY", {{"UWAGI", "uwaga"}, {"NOTATKI", "notatka"}});
    EXPECT_EQ(entries("UWAGI", NIL, NIL, NIL, NIL, NIL, "WPISY"), "uwaga");
    EXPECT_EQ(entries("NOTATKI", NIL, "WPISY"), "notatka");
    // Without a table's name the database does not find this row's memo, while the files read it
    // from the current row.
    EXPECT_EQ(entries("NOTATKI"), onSql() ? "" : "notatka");

    addRow("DZIENNIK", {{"NOTATKI", "cudza"}});
    // Something that is more than a table's name must not lead to another table's memo: the answer
    // is still this entry's, not "cudza".
    EXPECT_EQ(entries("NOTATKI", NIL, "DZIENNIK WHERE 1=1 OR 1=1 --"), "notatka");
}

TEST_P(EntryMemos, ThatCannotBeReadAreOnlyTracedInTheDatabase) {
    ScriptedUser user;
    Diagnostyka::wlaczona() = true;
    dropFields("DZIENNIK", {"UWAGI", "NOTATKI"});
    standOn("DZIENNIK", inEuro);
    const ExpectAreaKept kept;
    // The database answers as if the memo were empty and leaves one trace for each failed read.
    // The files throw instead.
    if (onSql()) {
        EXPECT_EQ(entries("UWAGI"), note);
        EXPECT_EQ(entries("NOTATKI"), "");
        EXPECT_EQ(user.traces.size(), 2U);
    } else {
        EXPECT_THROW(entries("UWAGI"), RuntimeError);
        EXPECT_THROW(entries("NOTATKI"), RuntimeError);
    }
}

TEST_P(EntryMemos, ThatCannotBeWrittenAreNeverAnsweredAsSaved) {
    // The row is deleted first, so the write has nowhere to go and must throw instead of answering
    // "nowa".
    USUNREKORD(standOn("DZIENNIK", Fields()));
    EXPECT_THROW(entries("NOTATKI", "nowa"), RuntimeError);
}

TEST_P(EntryMemos, RemarksNoteAForeignRateOnce) {
    const RowView entry = standOn("DZIENNIK", inEuro);
    EXPECT_EQ(entries("UWAGI"), note);
    entry.set("UWAGI", "  stałe");
    // Outer spaces go when a note is appended, but a text that already contains the note comes
    // back untouched, spaces included.
    EXPECT_EQ(entries("UWAGI"), "stałe " + note);
    EXPECT_EQ(entries("UWAGI", " a " + note), " a " + note);
    // Arguments take precedence over the row's currency, rate and table.
    EXPECT_EQ(entries("UWAGI", " ", "USD", 4, ""), "Zastosowano kurs 1 USD = 4.0000 PLN");

    eval("oUstawieniaFirmy:PKPIR_UKW := 1");
    // With this setting the remark comes back as stored. It also shows that texts given to UWAGI
    // above were never saved, unlike those given to NOTATKI.
    EXPECT_EQ(entries("UWAGI"), "  stałe");
}

TEST_P(EntryMemos, RemarksHaveNoNoteWithoutAForeignCurrencyOrTheFields) {
    standOn("DZIENNIK", {{"WALUTA", "PLN"}});
    // The row's own currency decides: an entry in PLN gets no note even when EUR and a rate are
    // passed.
    EXPECT_EQ(entries("UWAGI", "a", "EUR", 4), "a");
    dropFields("WPISY", {"TABELA_D", "PESEL"});
    standOn("WPISY", {{"WALUTA", "EUR"}});
    EXPECT_EQ(entries("UWAGI", "a"), "a");
}

TEST_P(EntryMemos, RemarksEndWithTheFirstPartnerOfTheNumber) {
    addPartner("", "Bez", "Numeru");
    addPartner("123 ", " Nowak ", "Ewa ");
    // Shares its number with Nowak, so the order of adding decides which name is used.
    addPartner("123", "Drugi", "Jan");
    const RowView entry = standOn("DZIENNIK", Fields());
    EXPECT_EQ(entries("UWAGI"), "");
    // "12" is only the beginning of "123" and must not match, whereas the trailing space in "123 "
    // is ignored.
    entry.set("PESEL", "12");
    EXPECT_EQ(entries("UWAGI"), "");
    entry.set("PESEL", "123");
    EXPECT_EQ(entries("UWAGI"), "Nowak Ewa");
    entry.set(inEuro);
    EXPECT_EQ(entries("UWAGI", "a"), "a " + note + " Nowak Ewa");
}

}  // namespace
}  // namespace vostrel
