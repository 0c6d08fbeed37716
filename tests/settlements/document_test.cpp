/*
 * Checks what FunkcjeRozliczenia answers about a whole document, found by contractor, number, date
 * and year instead of by the row stood on. Tests book posted entries in DZIENNIK and unposted ones
 * in WPISY, add payments to ZAPLATK, and ask again after each change, so the statements of a test
 * build on one another. The last test covers due dates and needs no document.
 */
#include "settlements/fixture.hpp"

namespace vostrel {
namespace {

using SettledDocument = SettlementTest;
ON_BOTH_STORAGES(SettledDocument);

// Each row misses the invoice by one thing: settlement type 0, the year 2023, or a date one day
// late. The currency and past due date of the first must not show in the answers.
TEST_P(SettledDocument, WithoutEntriesOfASettlementTypeIsWorthNothing) {
    addRow("DZIENNIK", entry({{"BRUTTO", 100}, {"WALUTA", "EUR"}, {"ROZL_TYP", 0}, {"TERMIN_P", issued}}));
    addRow("DZIENNIK", entry({{"BRUTTO", 100}}), 2023);
    addRow("DZIENNIK", entry({{"BRUTTO", 100}, {"DATA", issued + 1}}));

    EXPECT_EQ(withFifth("wartoscRozrachunkuDokumentu"), (Array{0, "as passed"}));
    EXPECT_EQ(withFifth("opoznienie"), (Array{0, "as passed"}));
    EXPECT_EQ(ofInvoice("wartoscNettoBruttoDokumentuWWalucie"), (Array{0, 0}));
    EXPECT_EQ(ofInvoice("walutaDokumentu"), "");
    EXPECT_EQ(ofInvoice("typRozliczeniaDokumentu"), 0);
}

TEST_P(SettledDocument, AddsUpBothTablesAndTakesItsCurrencyAndTypeFromThePostedEntry) {
    addRow("WPISY", entry({{"WARTOSC_R", 10}, {"WALUTA", "USD"}, {"KURS", 3}, {"WARTOSC_Z", 1}}));
    EXPECT_EQ(ofInvoice("walutaDokumentu"), "USD");
    EXPECT_EQ(ofInvoice("typRozliczeniaDokumentu"), receivable);

    addRow("DZIENNIK",
           entry({{"WARTOSC_R", 123}, {"VAT22", 92}, {"WALUTA", "EUR"}, {"KURS", 4}, {"ROZL_TYP", liability}}));
    // 123 × 4 + 10 × 3 = 522 złoty, of which 492 is posted. The sums in currency add the bare
    // amounts, 123 + 10, although one is in EUR and the other in USD.
    EXPECT_EQ(withFifth("wartoscRozrachunkuDokumentu"), (Array{522, "EUR"}));
    EXPECT_EQ(withFifth("wartoscRozrachunkuDokumentuTylkoZaksiegowana"), (Array{492, "EUR"}));
    EXPECT_EQ(ofInvoice("wartoscRozrachunkuDokumentuWWalucie"), 133);
    EXPECT_EQ(ofInvoice("wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie"), 123);
    // VAT22 is in złoty, so it is divided by the rate first: 92 / 4 = 23, and 123 - 23 + 10 = 110.
    EXPECT_EQ(ofInvoice("wartoscNettoBruttoDokumentuWWalucie"), (Array{110, 133}));
    EXPECT_EQ(ofInvoice("doZaplatyDokument"), 519);
    EXPECT_EQ(ofInvoice("walutaDokumentu"), "EUR");
    EXPECT_EQ(ofInvoice("typRozliczeniaDokumentu"), liability);
}

TEST_P(SettledDocument, IsPaidOnTheDayOfTheLatestPaymentOnceThePostedEntriesAreCovered) {
    addRow("WPISY", entry({{"BRUTTO", 999}}));
    EXPECT_EQ(ofInvoice("dataZaplaty"), Date());
    // The 999 is not posted, so there is nothing to cover yet and any payment is enough.
    pay(300, {2024, 5, 9});
    EXPECT_EQ(ofInvoice("dataZaplaty"), Date(2024, 5, 9));

    addRow("DZIENNIK", entry({{"BRUTTO", 500}}));
    EXPECT_EQ(ofInvoice("dataZaplaty"), Date());
    pay(200, {2024, 5, 2}, {{"WALUTA", "PLN"}});
    EXPECT_EQ(ofInvoice("dataZaplaty"), Date(2024, 5, 9));
    pay(-1, {2024, 5, 2}, {{"WALUTA", "EUR"}, {"KURS", 4}});
    EXPECT_EQ(ofInvoice("dataZaplaty"), Date());
}

TEST_P(SettledDocument, InAForeignCurrencyIsCoveredOnlyInThatCurrency) {
    addRow("DZIENNIK", entry({{"WARTOSC_R", 100}, {"WALUTA", "EUR"}, {"KURS", 5}}));
    pay(60, {2024, 5, 2}, {{"WALUTA", "EUR"}, {"KURS", 4}});
    // 60 + 45 would pass 100, but the 45 is in złoty and does not count towards a debt in EUR.
    pay(45, {2024, 5, 3});
    EXPECT_EQ(ofInvoice("dataZaplaty"), Date());
    pay(40, {2024, 5, 9}, {{"WALUTA", "EUR"}, {"KURS", 4}});
    EXPECT_EQ(ofInvoice("dataZaplaty"), Date(2024, 5, 9));
}

TEST_P(SettledDocument, IsLateFromItsLatestDueDateToItsPayment) {
    const RowView entered = standOn("WPISY", entry({{"TERMIN_P", Date(1990, 1, 1)}}));
    // An unpaid document is late up to today. 1990 is over 12,000 days back, so the answer stops
    // at 9999.
    EXPECT_EQ(ofInvoice("opoznienie"), 9999);
    entered.set("TERMIN_P", now);
    EXPECT_EQ(withFifth("opoznienie"), (Array{0, "as passed"}));

    const RowView posted = standOn("DZIENNIK", entry({{"BRUTTO", 100}, {"TERMIN_P", now - 10}}));
    // Once there are posted entries, the unposted one, due today, is ignored: the delay runs from
    // now - 10, the later of the two posted dates.
    addRow("DZIENNIK", entry({{"TERMIN_P", now - 20}}));
    EXPECT_EQ(withFifth("opoznienie"), (Array{10, Date()}));
    pay(100, now - 7);
    EXPECT_EQ(withFifth("opoznienie"), (Array{3, now - 7}));
    // Paid six days before it is due, the document is 0 days late, not -6.
    posted.set("TERMIN_P", now - 1);
    EXPECT_EQ(ofInvoice("opoznienie"), 0);
}

TEST_P(SettledDocument, FallsDueByAMethodOrElseByItsPaymentForm) {
    addRow("FZAPLATY", {{"NAZWA", "Przelew"}, {"METODA", 1}, {"TERMIN", 3}});
    // Method 0 adds calendar days, even onto a weekend: Friday + 8 is a Saturday. Method 1 passes
    // over the weekend: the 3 days of Przelew from Thursday 9 May end on Tuesday 14 May. The
    // form's own method and term stand in when both arguments are NIL; a term of 5 without a
    // method leaves the start date.
    const std::tuple<Date, Value, Value, Value, Date> cases[]{
        {now, NIL, 1, 1, now + 3},
        {now + 1, NIL, 1, 1, now + 3},
        {{2024, 4, 29}, NIL, 1, 5, {2024, 5, 6}},  // over two public holidays
        {now, NIL, 1, -1, now},
        {now, NIL, 2, 5, now},
        {now, "Przelew", 0, 8, now + 8},
        {now - 1, "Przelew", NIL, NIL, now + 4},
        {now, "Przelew", NIL, 5, now},
        {now, "Weksel", NIL, NIL, now},
        {now, 3, NIL, NIL, now},  // a form that is not a text names none
        {now, Date(2024, 1, 1), NIL, NIL, now},
        {now, true, 0, 2, now + 2},
    };
    for (const auto& [start, form, method, term, due] : cases)
        EXPECT_EQ(settlements("obliczTerminZaplaty", start, form, method, term), due) << form << method << term;
}

}  // namespace
}  // namespace vostrel
