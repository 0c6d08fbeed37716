/*
 * Checks the amounts and yes-or-no answers that FunkcjeRozliczenia gives for the row it stands on:
 * value, VAT, paid amount and balance, in złoty and in the document's currency. Tests stand on an
 * entry or on a warehouse document in OBROTYD, then change single fields through the returned row
 * and ask again. The answers depend on which row is current, so it has to be stood on first.
 */
#include "settlements/fixture.hpp"

namespace vostrel {
namespace {

class SettledRow : public SettlementTest {
protected:
    /// The value and its VAT in złoty, then both in the document's currency.
    Value values() const {
        const ExpectAreaKept kept;
        return Array{settlements("wartoscRozrachunku"), settlements("vatRozrachunku"),
                     settlements("wartoscRozrachunkuWWalucie"), settlements("vatRozrachunku", true)};
    }

    // The paid amount and the amount due in złoty, then both in the document's currency.
    Value balance() const {
        return Array{settlements("zaplacono"), settlements("doZaplaty"), settlements("zaplaconoWWalucie"),
                     settlements("doZaplatyWWalucie")};
    }

    // A taxed entry of 100 + 23 = 123 in register 2; fields that are passed in replace these
    // defaults.
    static Fields taxed(Fields fields) {
        return entry(over({{"BRUTTO", 123}, {"NETTO22", 100}, {"VAT22", 23}, {"REJESTR", 2}}, std::move(fields)));
    }

    static Field amount(const char* name) { return {name, FieldType::number, 12, 2}; }
};
ON_BOTH_STORAGES(SettledRow);

// In register 2 the listed invoice types leave the VAT out, so 123 counts as 100 with VAT 0. Types
// 0 and 3, and the other registers tried, keep the gross.
TEST_P(SettledRow, AnEntryIsWorthItsGrossUnlessTheBuyerAccountsForTheVat) {
    const Array gross{123, 23, 123, 23};
    const Array net{100, 0, 100, 0};
    for (const int type : {1, 2, 4, 5, 6, 7, 9, 10, 19}) {
        standOn("WPISY", taxed({{"TYP_FAKT", type}}));
        EXPECT_EQ(values(), net) << type;
    }
    for (const auto& [type, vatRegister] : {std::pair{0, 2}, {3, 2}, {1, 1}, {2, 0}}) {
        standOn("WPISY", taxed({{"TYP_FAKT", type}, {"REJESTR", vatRegister}}));
        EXPECT_EQ(values(), gross) << type << " in the register " << vatRegister;
    }

    // The day alone changes nothing; the switch has to be on as well. The day itself is included:
    // a document of 5 March counts gross, one of 6 March net again.
    eval(R"(oFirma:vatPodlegaRozrachunkowiDoDnia := StoD("20240305"))");
    const RowView row = standOn("WPISY", taxed({{"TYP_FAKT", 7}}));
    EXPECT_EQ(values(), net);
    eval("oFirma:vatPodlegaRozrachunkowi := .T.");
    EXPECT_EQ(values(), gross);
    row.set("DATA", issued + 1);
    EXPECT_EQ(values(), net);
}

TEST_P(SettledRow, AStoredValueIsInTheDocumentsCurrencyAndNeverReduced) {
    const RowView row = standOn("WPISY", taxed({{"WARTOSC_R", 110}, {"WALUTA", "EUR"}, {"KURS", 4.3_dec}}));
    // 110 × 4.3 = 473. The VAT is held in złoty, so it is the one divided: 23 / 4.3 = 5.35.
    EXPECT_EQ(values(), (Array{473, 23, 110, 5.35_dec}));
    row.set("TYP_FAKT", 2);
    EXPECT_EQ(values(), (Array{473, 0, 110, 0}));
    // Without a rate the VAT is returned as it stands, which also avoids a division by zero.
    row.set({{"TYP_FAKT", 0}, {"KURS", 0}});
    EXPECT_EQ(settlements("vatRozrachunku", true), 23);
}

TEST_P(SettledRow, OtherLayoutsGiveTheirOwnAmounts) {
    addFields("WPISY", {amount("KWOTA")});
    standOn("WPISY", taxed({{"KWOTA", 200}}));
    EXPECT_EQ(settlements("wartoscRozrachunku"), 200);

    // Without DATA the row counts as dated today, so the limit decides: up to today it is worth
    // 123, up to yesterday 123 - 20 = 103. With NETTO22 gone too, the net comes from gross less
    // VAT.
    dropFields("DZIENNIK", {"NETTO22", "WARTOSC_R", "DATA", "REJESTR", "WALUTA"});
    standOn("DZIENNIK", {{"BRUTTO", 123}, {"VAT", 20}, {"TYP_FAKT", 2}});
    eval("oFirma:vatPodlegaRozrachunkowi := .T.");
    eval("oFirma:vatPodlegaRozrachunkowiDoDnia := Date()");
    EXPECT_EQ(settlements("wartoscRozrachunku"), 123);
    eval("oFirma:vatPodlegaRozrachunkowiDoDnia := Date() - 1");
    EXPECT_EQ(settlements("wartoscRozrachunku"), 103);
}

TEST_P(SettledRow, AWarehouseDocumentConvertsItsNetAndVatApart) {
    const RowView header = standOn("OBROTYD", {{"SYMBOL", "FA"},
                                               {"NUMER", 7},
                                               {"REJESTR", 1},
                                               {"WARTOSC_D", 10.01_dec},
                                               {"WARTOSC_F", 12.32_dec},
                                               {"WALUTA", "EUR"},
                                               {"KURS", 4.5_dec}});
    // Net and VAT are each rounded before they are added: 10.01 × 4.5 gives 45.05, 2.31 × 4.5
    // gives 10.40, together 55.45. Converting the gross at once would give 55.44.
    EXPECT_EQ(values(), (Array{55.45_dec, 10.4_dec, 12.32_dec, 2.31_dec}));
    // The symbol is found despite its trailing blank, and the answer is in the document's
    // currency. A number that does not exist is worth 0.
    EXPECT_EQ(settlements("wartoscRozrachunkuDokumentuMagazynowego", 2024, "FA ", 0, 7), 12.32_dec);
    EXPECT_EQ(settlements("wartoscRozrachunkuDokumentuMagazynowego", 2024, "FA ", 0, 8), 0);
    header.set("TYP_FAKT", 2);
    EXPECT_EQ(values(), (Array{45.05_dec, 0, 10.01_dec, 0}));
}

TEST_P(SettledRow, AFarmersInvoicePaidToItsGrossIsSettledThoughThePromotionFundLowersIt) {
    addRow("OBROTYT", {{"SYMBOL", "RR"}, {"NUMER", 1}, {"ILOSC", 1}, {"CENA", 900}});
    const RowView header = standOn("OBROTYD", {{"SYMBOL", "RR"}, {"NUMER", 1}, {"WARTOSC_F", 900}, {"WARTOSC_Z", 900}});
    // The fund lowers the value from 900 to 899. A paid amount equal to the full gross is reported
    // as 899 too, so nothing is due. Any other amount counts as it is: 899 - 899.99 = -0.99.
    EXPECT_EQ(balance(), (Array{899, 0, 899, 0}));
    header.set("WARTOSC_Z", 899.99_dec);
    EXPECT_EQ(balance(), (Array{899.99_dec, -0.99_dec, 899.99_dec, -0.99_dec}));
}

TEST_P(SettledRow, TheValueAndThePaidAmountAreConvertedOnlyWithARate) {
    const RowView row = standOn("WPISY", entry({{"WARTOSC_R", 80}, {"WARTOSC_Z", 50}, {"WALUTA", "EUR"}, {"KURS", 4}}));
    // 50 × 4 = 200 is paid and 320 - 200 = 120 is due. With a rate of 0 both stay unconverted;
    // turning them into zero would make an open entry look settled.
    EXPECT_EQ(balance(), (Array{200, 120, 50, 30}));
    row.set("KURS", 0);
    EXPECT_EQ(balance(), (Array{50, 30, 50, 30}));
    row.set("WARTOSC_Z", 80);
    EXPECT_EQ(settlements("rozliczony"), true);
    EXPECT_EQ(settlements("nadplata"), false);
}

TEST_P(SettledRow, IsUnderpaidOrOverpaidWithoutRegardToSigns) {
    // The flags stand for settled, not settled, underpaid and overpaid. Amounts are compared by
    // size, so -40 of -100 is underpaid, while -100 of 100 is not settled and yet neither under-
    // nor overpaid.
    const std::tuple<int, int, Array> cases[]{
        {100, 100, {true, false, false, false}},  {100, 40, {false, true, true, false}},
        {-100, -40, {false, true, true, false}},  {100, 101, {false, true, false, true}},
        {100, -100, {false, true, false, false}},
    };
    for (const auto& [value, paid, flags] : cases) {
        standOn("WPISY", entry({{"BRUTTO", value}, {"WARTOSC_Z", paid}}));
        EXPECT_EQ(Value(flags), (Array{settlements("rozliczony"), settlements("nieRozliczony"),
                                       settlements("niedoplata"), settlements("nadplata")}))
            << paid << " of " << value;
    }
}

TEST_P(SettledRow, ForADayThePaymentsUpToThatDayCount) {
    pay(3.14_dec, {2024, 3, 20});
    pay(10.96_dec, {2024, 3, 31});
    pay(1, {2024, 4, 1});
    standOn("WPISY", entry({{"BRUTTO", 14.10_dec}, {"WARTOSC_Z", 7}}));

    const ExpectAreaKept kept;
    // A day makes the answer come from ZAPLATK, in the given year; an empty date brings back the
    // stored 7.
    EXPECT_EQ(settlements("zaplacono", NIL, Date(2024, 3, 19), 2024), 0);
    EXPECT_EQ(settlements("zaplacono", NIL, Date(), 2024), 7);
    EXPECT_EQ(settlements("zaplacono", NIL, now, 2023), 0);
    EXPECT_EQ(settlements("niedoplata", Date(2024, 3, 30), 2024), true);
    // 3.14 + 10.96 is exactly 14.10, and the payment made on the day itself counts. One day
    // earlier only 3.14 is there, one day later 15.10.
    EXPECT_EQ(settlements("rozliczony", Date(2024, 3, 31)), true);
    EXPECT_EQ(settlements("nadplata", Date(2024, 4, 1), 2024), true);
}

TEST_P(SettledRow, AForeignPaymentTakesItsOwnRateOrTheDocumentsPerQuotingUnit) {
    addRow("WALUTA", {{"WALUTA", "HUF"}, {"PRZELICZ", 100}});
    pay(50'000, issued, {{"WALUTA", "HUF"}, {"KURS", 1.1_dec}});
    pay(10'000, issued, {{"WALUTA", "HUF"}});
    pay(5, issued, {{"WALUTA", "PLN"}, {"KURS", 3}});
    const RowView row = standOn("WPISY", entry({{"WALUTA", "HUF"}, {"KURS", 1.2_dec}}));

    // The HUF rate is per 100: 50,000 × 1.1 / 100 = 550, and the payment without a rate borrows
    // the document's, 10,000 × 1.2 / 100 = 120. The 5 in PLN ignores its rate of 3.
    EXPECT_EQ(settlements("zaplacono", true, now, 2024), 550 + 120 + 5);
    // Asked by the invoice's key, no document rate is borrowed, so the 10,000 is added
    // unconverted.
    EXPECT_EQ(ofInvoice("zaplaconoZaDokument"), 550 + 10'000 + 5);
    EXPECT_EQ(ofInvoice("zaplaconoZaDokumentWWalucie"), 60'005);
    USUNREKORD(row);
    EXPECT_EQ(settlements("zaplacono", false, now, 2024), 550 + 10'000 + 5);
}

}  // namespace
}  // namespace vostrel
