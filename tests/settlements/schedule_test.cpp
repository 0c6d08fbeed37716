/*
 * Checks the schedules of receivables and liabilities that FunkcjeRozliczenia builds in memory
 * from DZIENNIK, WPISY and OBROTYD. Helpers book rows, ask for a schedule, optionally for one
 * contractor, day or kind, and compare either whole rows or the document numbers in order. The
 * tests cover how rows merge, on which side an open amount belongs, and which documents, days and
 * years are taken in. Firm settings changed halfway through a test hold for the rest of it.
 */
#include "platform/morwal/dictionary.hpp"
#include "platform/runtime/text.hpp"
#include "settlements/fixture.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;

class Schedules : public SettlementTest {
protected:
    static constexpr const char* receivables = "przygotujTerminarzNaleznosciWPamieci";
    static constexpr const char* liabilities = "przygotujTerminarzZobowiazanWPamieci";

    /// A schedule's rows, texts without their trailing blanks.
    std::vector<Array> rows(const char* schedule, const Value& contractor = {}, const Value& day = {},
                            const Value& kind = {}) const {
        const ExpectAreaKept kept;
        const auto all = fromValue<std::vector<Array>>(settlements(schedule, contractor, day, kind));
        // The rows are const, but their elements can still be replaced in place.
        for (const Array& row : all)
            for (Value& element : row)
                element = element.isText() ? trimRight(element.text()) : element;
        return all;
    }

    /// The document numbers, joined with blanks.
    std::string numbers(const char* schedule, const Value& contractor = {}, const Value& day = {},
                        const Value& kind = {}) const {
        // Column 2 is the document number. Merged documents appear once, so this shows both the
        // order and what was dropped.
        std::vector<std::string> found;
        for (const Array& row : rows(schedule, contractor, day, kind))
            found.push_back(row.at(2).text());
        return join(found, " ");
    }

    // A posted entry of 100 that shares date, contractor and type with the others, so that only
    // the number keeps documents apart.
    static void book(const std::string& number, Fields fields = {}, std::optional<int> year = {}) {
        addRow("DZIENNIK", entry(over({{"NUMER_DOK", number}, {"BRUTTO", 100}}, std::move(fields))), year);
    }

    // An unposted warehouse document of 100, whose symbol also serves as its invoice number unless
    // FAKTURA is given.
    static void invoice(const std::string& symbol, Fields fields = {}) {
        addRow("OBROTYD", over({{"SYMBOL", symbol}, {"FAKTURA", symbol}, {"NAZWA_SKR", "ŻUBR"}, {"WARTOSC_F", 100}},
                               std::move(fields)));
    }
};
ON_BOTH_STORAGES(Schedules);

// The first three rows become one: (100 + 20 + 5) × 4 = 500 złoty, VAT 8 + 3 + 4 = 15, paid (30 +
// 1) × 4 = 124, and 125 - 31 = 94 EUR still due. Notes and invoice type come from the posted entry
// although it was added second. The last three columns count the rows merged from each table.
TEST_P(Schedules, RowsOfOneDocumentMergeWhateverTheirTable) {
    const Fields common{{"NAZWA_PEL", "Żubr SA"}, {"ADRES", "Leśna 1"}, {"KOD", "17-230"}, {"MIASTO", "Hajnówka"},
                        {"NIP_KOD", "PL"},        {"NIP", "111"},       {"WALUTA", "EUR"}, {"KURS", 4}};
    const Fields booked = entry(over(common, {{"FORMA_P", "Przelew"}, {"TERMIN_P", now}}));
    addRow("WPISY", over(booked, {{"WARTOSC_R", 20}, {"VAT22", 3}, {"NOTATKI", "second"}}));
    addRow("DZIENNIK", over(booked, {{"WARTOSC_R", 100},
                                     {"WARTOSC_Z", 30},
                                     {"VAT22", 8},
                                     {"TYP_FAKT", 11},
                                     {"NOTATKI", "first"},
                                     {"UWAGI", "urgent"}}));
    const Fields invoiced = over(common, {{"FAKTURA", "FV 1"},
                                          {"DATA_FAKT", issued},
                                          {"ZAPLATA", "Przelew"},
                                          {"TERMIN", now},
                                          {"WARTOSC_D", 4},
                                          {"WARTOSC_F", 5},
                                          {"WARTOSC_Z", 1}});
    invoice("FA", invoiced);
    // Another invoice date keeps this one apart, and its year column follows that date: 2023.
    invoice("FA", over(invoiced, {{"DATA_FAKT", Date(2023, 12, 31)}, {"OPIS", "apart"}, {"TYP_FAKT", 3}}));
    eval("oUstawieniaFirmy:PKPIR_UKW := .T.");

    EXPECT_THAT(
        rows(receivables),
        ElementsAre(
            Value(
                Array{2024,    "FV 1", "ŻUBR",     "Żubr SA", "Leśna 1", "17-230", "Hajnówka", "PL",
                      "111",   issued, 500,        15,        "Przelew", now,      124,        onSql() ? "" : "urgent",
                      "first", 11,     receivable, "EUR",     125,       31,       94,         1,
                      1,       1}),
            Value(Array{2023,     "FV 1",     "ŻUBR",    "Żubr SA",  "Leśna 1",
                        "17-230", "Hajnówka", "PL",      "111",      Date(2023, 12, 31),
                        20,       4,          "Przelew", now,        4,
                        "",       "apart",    3,         receivable, "EUR",
                        5,        1,          4,         0,          0,
                        1})));
}

// Posted entries come first, then unposted ones, then warehouse documents, whatever the order of
// booking. Both rounds of C merge at its first place; A, B and FA add up to 100 - 100 = 0 and are
// dropped with a trace. D and E appear twice because due date or address differs.
TEST_P(Schedules, KeepTheOrderOfFirstAppearanceAndDropWhatCancelsOut) {
    ScriptedUser user;
    eval("Diagnostyka():wlaczona := .T.");
    invoice("WZ");
    addRow("WPISY", entry({{"NUMER_DOK", "entered"}, {"BRUTTO", 1}}));
    for (const int sign : {1, -1}) {
        book("C");
        book("A", {{"BRUTTO", sign * 100}, {"NAZWA_PEL", "Żubr SA"}});
        book("B", {{"BRUTTO", sign * 100}});
        book("D", {{"TERMIN_P", now + sign}});
        book("E", {{"ADRES", std::to_string(sign)}});
        invoice("FA", {{"WARTOSC_F", sign * 100}});
    }
    EXPECT_EQ(numbers(receivables), "C D E D E entered WZ");
    EXPECT_THAT(user.traces, ElementsAre("Usuwam zerowy dokument A Żubr SA", "Usuwam zerowy dokument B ",
                                         "Usuwam zerowy dokument FA "));
}

TEST_P(Schedules, AnOverpaymentIsOwedTheOtherWayUnlessTheFirmGoesByType) {
    book("owed");
    book("owing", {{"ROZL_TYP", liability}});
    book("untyped", {{"ROZL_TYP", 0}});
    book("settled", {{"WARTOSC_Z", 100}});
    // An overpaid receivable is money the firm owes, so it moves to the liabilities. This applies
    // from 2 January 2018; the same entry dated one day earlier is in neither schedule.
    book("got-more", {{"WARTOSC_Z", 101}, {"DATA", Date(2018, 1, 2)}});
    book("old", {{"WARTOSC_Z", 101}, {"DATA", Date(2018, 1, 1)}});
    book("gave-more", {{"WARTOSC_Z", 101}, {"ROZL_TYP", liability}});
    EXPECT_EQ(numbers(receivables), "owed gave-more");
    EXPECT_EQ(numbers(liabilities), "owing got-more");

    // By type, an overpaid entry stays on its own side whatever its date, so "old" appears as
    // well. Untyped and settled entries stay out.
    eval("oUstawieniaFirmy:T_ROZL_TYP := .T.");
    EXPECT_EQ(numbers(receivables), "owed got-more old");
    EXPECT_EQ(numbers(liabilities), "owing gave-more");
    standOn("DZIENNIK", 1);
    EXPECT_EQ(settlements("uwzglednijWTerminarzuNaleznosci"), true);
    EXPECT_EQ(settlements("uwzglednijWTerminarzuZobowiazan"), false);
}

// Purchase symbols go to the liabilities and sales symbols to the receivables; FP and MM go to
// neither. Invoices that are posted, paid or without a number are left out.
TEST_P(Schedules, ListOnlyOpenUnpostedInvoicesOfTheirOwnSymbols) {
    for (const char* symbol :
         {"PZ", "KPZ", "RR", "KRR", "WZ", "WZ+", "KWZ", "FA", "FA+", "KFA", "PA", "KPA", "RA", "KRA", "FP", "MM"})
        invoice(symbol);
    invoice("FA", {{"FAKTURA", "posted"}, {"STAN", 1}});
    invoice("FA", {{"FAKTURA", "paid"}, {"WARTOSC_Z", 100}});
    invoice("FA", {{"FAKTURA", ""}});
    EXPECT_EQ(numbers(liabilities), "PZ KPZ RR KRR");
    EXPECT_EQ(rows(liabilities).front().at(19), liability);
    EXPECT_EQ(numbers(receivables), "WZ WZ+ KWZ FA FA+ KFA PA KPA RA KRA");
}

TEST_P(Schedules, TakeANullOfAnotherProgramForZero) {
    book("unpaid", {{"WARTOSC_R", 100}});
    book("part-paid", {{"WARTOSC_Z", 30}});
    invoice("FA");
    // NULLIF turns the stored zeros into nulls. A null must count as nothing paid, not yet posted,
    // or no stored value, in which case the gross of 100 applies; otherwise these open rows would
    // drop out of the list.
    if (onSql()) {
        runSql("UPDATE DZIENNIK SET WARTOSC_R = NULLIF(WARTOSC_R, 0), WARTOSC_Z = NULLIF(WARTOSC_Z, 0)");
        runSql("UPDATE OBROTYD SET STAN = NULL, WARTOSC_Z = NULL");
    }
    EXPECT_EQ(numbers(receivables), "unpaid part-paid FA");
}

// Value and paid amount must treat a rate of 0 alike. If only one of them became zero, "paid"
// would look open or overpaid instead of settled.
TEST_P(Schedules, LeaveAForeignAmountWithoutARateUnconvertedInTheValueAsInThePaidAmount) {
    const Fields foreign{{"WALUTA", "EUR"}, {"KURS", 0}};
    const Fields entered = over(foreign, {{"WARTOSC_R", 100}});
    book("paid", over(entered, {{"WARTOSC_Z", 100}}));
    pay(100, {2024, 4, 2}, {{"NUMER_DOK", "paid"}, {"WALUTA", "EUR"}});
    book("part", over(entered, {{"WARTOSC_Z", 40}}));
    book("unpaid", entered);
    invoice("FA", over(foreign, {{"WARTOSC_D", 80}, {"WARTOSC_Z", 40}}));

    EXPECT_EQ(numbers(liabilities), "");
    Array valuedAndPaid;
    for (const Array& row : rows(receivables))
        valuedAndPaid.add(Array{row.at(2), row.at(11), row.at(15)});
    EXPECT_EQ(Value(valuedAndPaid), eval("{{'part', 100, 40}, {'unpaid', 100, 0}, {'FA', 100, 40}}"));
    // For a day, the payment of that day settles "paid", while the 40 stored on "part" does not
    // matter. The warehouse document is not listed for a day.
    EXPECT_EQ(numbers(receivables, NIL, Date(2024, 4, 2)), "part unpaid");
}

TEST_P(Schedules, OfOneContractorNeedItsNameAsTheFieldHoldsIt) {
    // A quote, a {2} like a query's parameter and SQL's comment mark must all be matched as plain
    // text.
    const std::string name = "O'{2} --";
    book("other");
    book("own", {{"NAZWA_SKR", name}});
    invoice("FA");
    invoice("RA", {{"NAZWA_SKR", name}});
    // The name matches only when padded to the field's width. A name of blanks stands for all
    // contractors.
    EXPECT_EQ(numbers(receivables, padRight(name, XDLLENGTH("WPISY", "NAZWA_SKR"))), "own RA");
    EXPECT_EQ(numbers(receivables, name), "");
    EXPECT_EQ(numbers(receivables, "  "), "other own FA RA");
}

TEST_P(Schedules, ForAPastDayListWhatWasOpenThenThoughItIsPaidNow) {
    book("FV 1", {{"WARTOSC_R", 100}, {"WARTOSC_Z", 100}}, 2023);
    pay(30, {2024, 3, 31}, {}, 2023);
    pay(70, {2024, 4, 1}, {}, 2023);
    book("later", {{"DATA", Date(2024, 4, 1)}});
    invoice("FA");

    const std::vector<Array> past = rows(receivables, NIL, Date(2024, 3, 31));
    ASSERT_EQ(past.size(), 1);
    // The złoty column counts the 30 paid by that day. The two currency columns still follow the
    // stored amount: 100 paid, 0 due.
    EXPECT_EQ(Value(Array{past[0].at(1), past[0].at(15), past[0].at(22), past[0].at(23)}), (Array{2023, 30, 100, 0}));
    EXPECT_EQ(numbers(receivables, NIL, Date(2024, 4, 1)), "later");
    // An empty date works like no day at all, so the warehouse document is back and FV 1, paid by
    // now, is gone.
    EXPECT_EQ(numbers(receivables, NIL, Date()), "later FA");
}

TEST_P(Schedules, OfTheInvoiceKindMayLeaveOutWhatIsNotYetDue) {
    book("today", {{"TERMIN_P", now}});
    book("tomorrow", {{"TERMIN_P", now + 1}});
    book("overpaid", {{"TERMIN_P", now + 1}, {"ROZL_TYP", liability}, {"WARTOSC_Z", 101}});
    invoice("FA", {{"TERMIN", now}});
    invoice("RA", {{"TERMIN", now + 1}});
    EXPECT_EQ(numbers(receivables, NIL, NIL, "Faktura"), "today tomorrow overpaid FA RA");
    eval("oUstawieniaFirmy:TNKPUT := .T.");
    EXPECT_EQ(numbers(receivables), "today tomorrow overpaid FA RA");
    // Setting and kind are both needed to leave out what falls due after today. The overpaid entry
    // stays although its date is tomorrow.
    EXPECT_EQ(numbers(receivables, NIL, NIL, "Faktura"), "today overpaid FA");
    // Due dates are now measured against the given day, so "tomorrow" is in. The overpayment is
    // only a stored amount with no payment behind it, so for a day it does not count.
    EXPECT_EQ(numbers(receivables, NIL, now + 1, "Faktura"), "today tomorrow");
}

// From 2024 the schedules go back to 2019, so 2018 is out. A day in December adds the following
// year, but only for receivables.
TEST_P(Schedules, ReachFiveYearsBackAndReceivablesInDecemberOneAhead) {
    addYears({2018, 2019, 2025});
    for (const int year : {2018, 2019, 2025})
        for (const int type : {receivable, liability})
            book(std::to_string(year), {{"ROZL_TYP", type}}, year);
    EXPECT_EQ(numbers(receivables), "2019");
    EXPECT_EQ(numbers(receivables, NIL, Date(2024, 12, 1)), "2019 2025");
    EXPECT_EQ(numbers(liabilities, NIL, Date(2024, 12, 1)), "2019");
    EXPECT_EQ(settlements("wybierzLataDoPrzygotowania"), (Array{2019, 2023, 2024, 2025}));

    // The setting adds one more year back: 2018 instead of 2019, and for 2030 the years from 2024
    // instead of 2025.
    eval("oUstawieniaFirmy:TNLLPP := 1");
    EXPECT_EQ(numbers(liabilities), "2018 2019");
    EXPECT_EQ(settlements("wybierzLataDoPrzygotowania", 2030), (Array{2024, 2025}));
}

}  // namespace
}  // namespace vostrel
