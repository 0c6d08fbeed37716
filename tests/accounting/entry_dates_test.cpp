/*
 * Checks the dates that FunkcjeKsiegowe works out for an entry, whether they fall in a closed or
 * suspended period, and when taxes are due. The entry is not passed: the messages read the current
 * record, so a test stands on one first, then changes its fields or the settings in `oFirma()` and
 * asks again. `EntryPeriods` adds a VAT class whose dates the test sets, and reads the traces to
 * see which date decided.
 */
#include "entries.hpp"
#include "platform/runtime/module.hpp"
#include "platform/tekra/diagnostics.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using testing::ElementsAre;

/// Something that answers `Rok`, as a record enumerator does.
struct InYear final : Object {
    explicit InYear(int given) : year(given) {}

    std::string_view className() const override { return "InYear"; }
    Value receive(std::string_view message, Arguments /*arguments*/) override { return message == "Rok" ? year : NIL; }

    Value year;
};

Value inYear(int year) {
    return std::make_shared<InYear>(year);
}

// All six dates differ, so that an answer shows which field it came from. `booked` is the day that
// `standOnExpense` writes as 2024, 2 and 7.
constexpr Date issued(2022, 12, 28);
constexpr Date happened(2024, 1, 3);
constexpr Date sold(2024, 1, 4);
constexpr Date delivered(2024, 1, 5);
constexpr Date received(2024, 1, 6);
constexpr Date booked(2024, 2, 7);

struct EntryDates : FirmTest {
    static RowView standOnExpense() {
        return standOn("WPISY", {{"DATA", issued}, {"ROK_KS", 2024}, {"MIES_KS", 2}, {"DZIEN", 7}, {"KSIEGA", 10}});
    }
    static Value booking() {
        return answersTo({"dataKsiegowania", "rokKsiegowania", "miesiacKsiegowania", "dzienKsiegowania"});
    }
    static Value partsOf(Date date) { return Array{date, date.year(), date.month(), date.day()}; }
};
ON_BOTH_STORAGES(EntryDates);

TEST_P(EntryDates, AnExpenseIsBookedOnItsDocumentsDateInTheYearsThatTheFirmChose) {
    const RowView entry = standOnExpense();
    for (const bool current : {false, true}) {
        for (const bool earlier : {false, true}) {
            // The first setting governs the accounting year, the second the earlier year that the
            // enumerator gives; the four combinations show that they are independent.
            oFirma().KPiRwedlugDatyDokumentu = current;
            oFirma().KPiRwedlugDatyDokumentuWczesniej = earlier;
            EXPECT_EQ(booking(), partsOf(current ? issued : booked));
            EXPECT_EQ(entries("dataKsiegowania", inYear(2023)), earlier ? issued : booked);
        }
    }
    // Both settings are still on from the last round, so the booking date comes back only because
    // of the record: first for KSIEGA 9, then for an event date.
    entry.set("KSIEGA", 9);
    EXPECT_EQ(booking(), partsOf(booked));
    entry.set({{"KSIEGA", 10}, {"DATA_ZDAR", happened}});
    EXPECT_EQ(booking(), partsOf(booked));
}

TEST_P(EntryDates, TheDateAndTheYearChooseTheirYearInDifferentOrders) {
    const RowView entry = standOn("WPISY", {{"ROK_KS", 2021}, {"MIES_KS", 2}, {"DZIEN", 7}}, 2023);
    // The date takes the record's ROK_KS, 2021, before the enumerator's year, while the year
    // message takes the enumerator's 2022 first.
    EXPECT_EQ(entries("dataKsiegowania", inYear(2022)), Date(2021, 2, 7));
    EXPECT_EQ(entries("rokKsiegowania", inYear(2022)), 2022);
    // With ROK_KS 0 the date falls back on the row's own year, 2023, but the year message still
    // answers 0.
    entry.set("ROK_KS", 0);
    EXPECT_EQ(booking(), (Array{Date(2023, 2, 7), 0, 2, 7}));
    entry.set("DZIEN", 30);
    EXPECT_EQ(entries("dataKsiegowania"), Date());

    // Without the field ROK_KS the year comes from the row's ROK. Once that is 0, the date takes
    // the enumerator's year or, without an enumerator, the accounting year 2024.
    dropFields("DZIENNIK", {"ROK_KS"});
    const RowView older = standOn("DZIENNIK", {{"MIES_KS", 2}, {"DZIEN", 7}}, 2023);
    EXPECT_EQ(entries("rokKsiegowania"), 2023);
    older.set("ROK", 0);
    EXPECT_EQ(entries("dataZdarzeniaGospodarczego", inYear(2022)), Date(2022, 2, 7));
    EXPECT_EQ(entries("dataZdarzeniaGospodarczego"), booked);
}

TEST_P(EntryDates, RevenueArisesOnTheDateThatTheFirmChose) {
    standOnExpense().set("DATA_ZDAR", happened);
    for (const auto& [choice, date] : {std::pair{0, happened}, {1, issued}, {2, booked}, {5, issued}}) {
        oFirma().dataUzyskaniaPrzychodu = choice;
        EXPECT_EQ(entries("dataUzyskaniaPrzychodu"), date) << choice;
    }
}

TEST_P(EntryDates, TheSaleFallsBackOnDeliveryAndReceipt) {
    const RowView entry = standOn("WPISY", {{"REJESTR", 1}});
    const auto dates = [] {
        return answersTo(
            {"dataSprzedazy", "dataObowiazkuPodatkowego", "dataWplywu", "dataOtrzymaniaDlaEwidencjiSprzedazyVAT"});
    };
    EXPECT_EQ(dates(), (Array{Date(), Date(), Date(), NIL}));
    entry.set("DATA_OTRZ", received);
    EXPECT_EQ(dates(), (Array{received, received, received, received}));
    entry.set("DATA_DOST", delivered);
    EXPECT_EQ(dates(), (Array{delivered, delivered, received, received}));
    // The sale date outranks delivery, yet in register 3 the tax obligation goes by receipt,
    // although both other dates are set.
    entry.set({{"DATA_SPRZ", sold}, {"REJESTR", 3}});
    EXPECT_EQ(dates(), (Array{sold, received, received, received}));
    EXPECT_EQ(answersTo({"dataOtrzymania", "migracjaWpisu"}), (Array{received, NIL}));
}

TEST_P(EntryDates, TheSalesRegisterShowsAndSortsOnlyItsOwnEntries) {
    const RowView entry = standOn("WPISY", {{"DATA_ZDAR", happened}, {"DATA_DOST", delivered}});
    const auto shownAndKey = [](const Value& always = NIL) {
        return Value(Array{entries("dataSprzedazyDlaEwidencjiSprzedazyVAT", always),
                           entries("dataSprzedazyDlaIndeksowania", always)});
    };
    EXPECT_EQ(shownAndKey(), (Array{NIL, "99999999"}));
    EXPECT_EQ(shownAndKey(true), (Array{delivered, "20240105"}));
    oFirma().dataSprzedazy = 1;
    EXPECT_EQ(shownAndKey(true), (Array{happened, "20240103"}));
    entry.set("DATA_SPRZ", sold);
    EXPECT_EQ(shownAndKey(), (Array{sold, "99999999"}));
    // Only now does the entry get a real key. It comes from the event date, 3 January, while the
    // date shown is the sale's, 4 January.
    entry.set("REJESTR", 1);
    EXPECT_EQ(shownAndKey(), (Array{sold, "20240103"}));
}

struct EntryPeriods : EntryDates {
    EntryPeriods() {
        Diagnostyka::wlaczona() = true;
        // The map is read at each call, so a test can change the dates between two questions; a
        // kind that was not set gives an empty date.
        host.defineClass("EwidencjaVat", [this](ClassBuilder& c) {
            c.method("rokVat", [this](const Value& /*first*/, const std::string& kind) { return vat[kind].year(); });
            c.method("miesiacVat",
                     [this](const Value& /*first*/, const std::string& kind) { return vat[kind].month(); });
        });
    }

    ScriptedUser user;
    Module host;
    std::map<std::string, Date> vat;
};
ON_BOTH_STORAGES(EntryPeriods);

TEST_P(EntryPeriods, AreClosedUpToTheClosingDay) {
    const RowView entry = standOnExpense();
    const auto closedBy = [](const Value& day) {
        eval("oUstawieniaFirmy").object()->assign("ZAMK_DATA", day);
        return entries("dotyczyOkresuZamknietego").logical();
    };
    EXPECT_FALSE(closedBy(NIL));
    EXPECT_TRUE(closedBy(booked));

    vat["S"] = Date(2024, 1, 1);
    EXPECT_FALSE(closedBy(booked - 1));
    entry.set("REJESTR", 2);
    EXPECT_FALSE(closedBy(Date(2023, 12, 31)));
    // The VAT date of 1 January closes the entry, although its booking on 7 February is later.
    EXPECT_TRUE(closedBy(Date(2024, 1, 1)));
    // Z decides before S: 6 February closes both dates, but only that of Z is traced.
    vat["Z"] = Date(2024, 2, 1);
    EXPECT_TRUE(closedBy(booked - 1));
    EXPECT_THAT(user.traces, ElementsAre("Data księgowania 07-02-2024", "Data VAT należny 01-01-2024",
                                         "Data VAT naliczony 01-02-2024"));
}

TEST_P(EntryPeriods, AreSuspendedOnlyInTheAccountingYear) {
    const RowView entry = standOnExpense();
    EXPECT_EQ(entries("dotyczyOkresuZawieszonego"), false);
    oFirma().zawieszoneMiesiace = Array{2, 3};
    EXPECT_EQ(entries("dotyczyOkresuZawieszonego"), true);

    // February is suspended only in 2024: a booking and a VAT date in February 2023 do not count,
    // and April is not in the list.
    entry.set({{"ROK_KS", 2023}, {"REJESTR", 1}});
    vat = {{"Z", Date(2023, 2, 1)}, {"S", Date(2024, 4, 1)}};
    EXPECT_EQ(entries("dotyczyOkresuZawieszonego"), false);
    vat["S"] = Date(2024, 3, 1);
    EXPECT_EQ(entries("dotyczyOkresuZawieszonego"), true);
    EXPECT_THAT(user.traces, ElementsAre("Data księgowania 07-02-2024", "Data VAT naliczony 01-03-2024"));
}

// Holidays and weekends push the day on: 25 and 26 December are holidays, so VAT-UE for November
// 2024 is due on the 27th, and 20 January 2024 is a Saturday, which gives Monday the 22nd.
TEST(TaxDueDates, FallOnAWorkingDayOfTheNextMonth) {
    EXPECT_EQ(entries("terminPodatku", "VAT-7", 2024, 3), Date(2024, 4, 25));
    EXPECT_EQ(entries("terminPodatku", "PIT-5L", 2024, 5), Date(2024, 6, 20));
    EXPECT_EQ(entries("terminPodatku", "VAT-UE", 2024, 11), Date(2024, 12, 27));
    EXPECT_EQ(entries("terminPodatku", "", 2023, 12), Date(2024, 1, 22));
}

}  // namespace
}  // namespace vostrel
