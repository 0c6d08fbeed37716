/*
 * Puts a row on WPISY or DZIENNIK with standOn and then asks `entries` VAT questions about it. A
 * question without arguments is answered from the current row, so the row has to be in place
 * first, and changing it through its RowView changes the next answer. Where type, register or date
 * can be passed, the tests compare the argument with what the row or the firm's settings say. The
 * DZIENNIK cases cover a table from which columns have been dropped.
 */
#include "entries.hpp"
#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

using EntryVat = FirmTest;
ON_BOTH_STORAGES(EntryVat);

TEST_P(EntryVat, TheSalesRegisterTakesPurchasesThatOweTax) {
    // The view is kept because the lambda below rewrites this one row instead of adding 25 new
    // ones for each register.
    const RowView entry = standOn("WPISY", Fields());
    const auto typesCountedIn = [&](int vatRegister) {
        std::vector<int> types;
        for (int type = 0; type <= 24; ++type) {
            entry.set({{"REJESTR", vatRegister}, {"TYP_FAKT", type}});
            if (entries("uwzgledniajWEwidencjiVATSprzedazy").logical())
                types.push_back(type);
        }
        return types;
    };
    // Register 0 takes no type and register 1 takes all 25 types from 0 to 24. In register 8 the
    // type decides, so 10 is taken but 11 is not.
    EXPECT_EQ(typesCountedIn(0).size(), 0U);
    EXPECT_EQ(typesCountedIn(1).size(), 25U);
    EXPECT_THAT(typesCountedIn(8), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 19));
}

TEST_P(EntryVat, ThePlaceOfTaxationGoesByTypeAndRegister) {
    // Neither value decides alone: type 6 is abroad in register 1 but not in 2, while type 5 is
    // abroad in 2 but not in 1.
    for (const auto& [type, vatRegister, abroad] : {std::tuple{4, 1, true},
                                                    {6, 1, true},
                                                    {6, 2, false},
                                                    {5, 2, true},
                                                    {10, 7, true},
                                                    {10, 8, false},
                                                    {5, 1, false}})
        EXPECT_EQ(entries("krajOpodatkowaniaPozaPolska", type, vatRegister), abroad) << type << ' ' << vatRegister;
    // With no arguments both values come from the row, here type 5 in register 3.
    standOn("WPISY", {{"TYP_FAKT", 5}, {"REJESTR", 3}});
    EXPECT_EQ(entries("krajOpodatkowaniaPozaPolska"), true);
}

TEST_P(EntryVat, MarksComeInTheirOrder) {
    const RowView entry = standOn("WPISY", Fields());
    EXPECT_EQ(entries("ov"), "");
    // The leading blank is part of the stored value and has to be gone from the joined text.
    entry.set("OZN_VAT", " FP");
    // The marks are set in another order than they are expected in, so the result shows a fixed
    // order and not the order of setting. GTU_01 is also written as GTU-01, whereas B_MPV_PROW
    // keeps its underscores.
    for (const char* mark : {"KAS_VAT", "B_MPV_PROW", "TP", "SW", "GTU_13", "GTU_01"})
        entry.set(mark, true);
    EXPECT_EQ(entries("ov"), "FP, GTU-01, GTU-13, SW, TP, B_MPV_PROW, KAS_VAT");

    // The sign of BRUTTO picks the paragraph: -100 gives ust.1, and the next row, which sets no
    // BRUTTO, gives ust.4.
    standOn("WPISY", {{"ZLY_DLUG", true}, {"BRUTTO", -100}});
    EXPECT_EQ(entries("ov"), "korekta art. 89a ust.1");
    standOn("WPISY", {{"ZLY_DLUG", true}, {"KAS_VAT", true}});
    EXPECT_EQ(entries("ov"), "korekta art. 89a ust.4, KAS_VAT");
    // Without a BRUTTO column there is no sign to go by, so the text names both paragraphs.
    dropFields("DZIENNIK", {"BRUTTO", "KAS_VAT"});
    standOn("DZIENNIK", {{"ZLY_DLUG", true}});
    EXPECT_EQ(entries("ov"), "korekta art. 89a ust.1/4");
}

TEST_P(EntryVat, TheConditionHidesReceiptInvoicesFromOctober2020) {
    // Captured by reference below, so assigning a new month changes what rokVat and miesiacVat
    // answer when the condition text is evaluated.
    Date period;
    Module host;
    host.defineClass("EwidencjaVat", [&](ClassBuilder& c) {
        c.method("rokVat", [&] { return period.year(); });
        c.method("miesiacVat", [&] { return period.month(); });
    });
    // January 2021 is there because its month, 1, is below 10 although the period is later than
    // October 2020; comparing months alone would let it pass. A row without the mark passes in any
    // case.
    for (const auto& [mark, month, passes] : {std::tuple{"FP", Date(2020, 9, 1), true},
                                              {" FP", Date(2020, 10, 1), false},
                                              {"FP", Date(2021, 1, 1), false},
                                              {"", Date(2021, 1, 1), true}}) {
        standOn("WPISY", {{"OZN_VAT", mark}});
        period = month;
        EXPECT_EQ(eval(entries("warunekFP").text()), passes) << mark << month.toIso();
    }
}

TEST_P(EntryVat, ADeliveryOfAnotherPeriodNeedsACorrection) {
    // The VAT year is 2024 throughout. A delivery on 15 March against month 2 crosses a month but
    // stays in the first quarter, so only the monthly correction is due. 31 March against month 4
    // crosses both, and December 2023 against December 2024 differs by the year alone.
    for (const auto& [delivery, month, monthly, quarterly] : {std::tuple{Date(2024, 3, 15), 3, false, false},
                                                              {Date(2024, 3, 15), 2, true, false},
                                                              {Date(2024, 3, 31), 4, true, true},
                                                              {Date(2023, 12, 20), 12, true, true}}) {
        standOn("WPISY", {{"DATA_DOST", delivery}, {"MIES_VAT_D", month}, {"ROK_VAT_D", 2024}});
        EXPECT_EQ(answersTo({"korektaVIIDO", "korektaVIUDO"}), (Array{monthly, quarterly})) << month;
    }
    // Reads the row left by the last pass of the loop: a delivery on 20 December 2023 gives year
    // 2023, month 12 and quarter 4.
    EXPECT_EQ(answersTo({"korektaVIIDOrok", "korektaVIIDOmiesiac", "korektaVIUDOrok", "korektaVIUDOkwartal"}),
              (Array{2023, 12, 2023, 4}));
}

TEST_P(EntryVat, TheCashMethodGoesByTheMonthOrElseByTheRow) {
    standOn("WPISY", {{"FAKTURA_MP", true}});
    // March and April get different methods, so an answer taken from the wrong month or the wrong
    // list shows up.
    oFirma().MetodaKasowa.at(3) = "T";
    oFirma().MetodaKasowaNaPodstawieRozrachunkow.at(4) = "T";
    const auto methodsOn = [](Date date) {
        return Value(Array{entries("MetodaKasowa", date), entries("MetodaKasowaNaPodstawieRozrachunkow", date)});
    };
    EXPECT_EQ(methodsOn(Date(2024, 3, 1)), (Array{true, false}));
    EXPECT_EQ(methodsOn(Date(2024, 4, 1)), (Array{false, true}));
    oFirma().vat = false;
    EXPECT_EQ(methodsOn(Date(2024, 3, 1)), (Array{false, false}));
    // An empty date has no month to look up, so FAKTURA_MP of the row decides, even though vat is
    // still switched off from the step before.
    EXPECT_EQ(methodsOn(Date()), (Array{true, false}));
}

TEST_P(EntryVat, CashIncomeTaxNeedsAnUnrelatedBusiness) {
    // The first case meets all three conditions, and each later one breaks a single condition.
    for (const auto& [related, taxNumber, marked, allowed] : {std::tuple{false, "1", true, true},
                                                              {true, "1", true, false},
                                                              {false, "", true, false},
                                                              {false, "1", false, false}}) {
        standOn("WPISY", {{"TP", related}, {"NIP", taxNumber}, {"KAS_PIT", marked}});
        EXPECT_EQ(entries("MoznaZastosowacKasowyPIT"), allowed);
    }
    // Without the KAS_PIT column the answer is false rather than an error, even for a row with a
    // tax number.
    dropFields("DZIENNIK", {"KAS_PIT"});
    standOn("DZIENNIK", {{"NIP", "1"}});
    EXPECT_EQ(entries("MoznaZastosowacKasowyPIT"), false);
}

}  // namespace
}  // namespace vostrel
