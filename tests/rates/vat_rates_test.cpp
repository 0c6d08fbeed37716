/*
 * Checks which VAT rates hold on a date, for a buyer's country and for periods loaded from the
 * STVAT table. A rate is asked for by a fixed key, such as 22 for the standard rate, whose
 * percentage changes with the period, while keys 81 to 84 stand for the old rates during a
 * transition. The first tests run on the built-in periods; the VatPeriods tests write rows and
 * then send wczytaj, because the receiver answers from the periods it has loaded and not from the
 * table. The helpers turn one selection of date, type and country into a whole list of answers.
 */
#include "platform/runtime/clock.hpp"
#include "support/firm.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const Receiver rates("StawkiVAT");

constexpr Date in2009(2009, 6, 15);
constexpr Date inTransition(2011, 2, 15);
constexpr Date afterTransition(2011, 5, 1);
constexpr Date in2020(2020, 1, 1);
constexpr int distanceSale = 21;

/// What a method answers for each of the keys 22, 7, 12, 3, 0, -1, -2, 81, 82, 83, 84.
template <class... Selection>
Value ofEveryKey(std::string_view method, const Selection&... selection) {
    // The keys come from the receiver itself, so the order of the answers follows wszystkieStawki.
    const Value keys = rates("wszystkieStawki");
    Array answers;
    for (const Value& key : keys.array())
        answers.add(rates(method, key, selection...));
    return answers;
}

/// The items of a new drop-down field once it is filled, joined with "|".
template <class... Selection>
std::string offered(const Selection&... selection) {
    // A fresh field for each call, so no items or position remain from an earlier one.
    const Receiver field(Receiver("PoleZwijane")("new"));
    rates("wypelnijPole", field.object().shared_from_this(), selection...);
    std::string items;
    // The field does not take up a position past its last item, so reading back another number
    // ends the loop.
    for (int position = 1; field("ustawDana", position), field("pobierzDana") == position; ++position)
        items += (position > 1 ? "|" : "") + field("pobierzZawartosc").text();
    return items;
}

TEST(VatRates, BuiltInPeriodsChangeOnTheFirstDayOf2011) {
    EXPECT_EQ(rates("wszystkieStawki"), (Array{22, 7, 12, 3, 0, -1, -2, 81, 82, 83, 84}));
    for (const Date day : {Date(1991, 6, 15), Date(2010, 12, 31)})
        EXPECT_EQ(ofEveryKey("wartosc", day), (Array{22, 7, 12, 3, 0, 0, 0, 0, 0, 0, 0}));
    // The keys stay while the percentages move, and not in step: key 12 drops to 4% and key 3
    // rises to 5%.
    EXPECT_EQ(ofEveryKey("wartosc", Date(2011, 1, 1)), (Array{23, 8, 4, 5, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ofEveryKey("opis", in2020),
              (Array{"23%", "8%", "4%", "5%", "0%", "Zwolnione", "Nie podlega", "Brak", "Brak", "Brak", "Brak"}));
    EXPECT_EQ(ofEveryKey("opisKrotki", in2020),
              (Array{"23%", "8%", "4%", "5%", "0%", "ZW", "NP", "Brak", "Brak", "Brak", "Brak"}));
    // An unknown key counts as 0%, which makes the gross factor 1.
    EXPECT_EQ(rates("wartoscBrutto", 99, in2020), 1);
}

TEST(VatRates, AnEmptyDateIsToday) {
    for (const auto& [day, standard] : {std::pair{in2009, 22}, {in2020, 23}}) {
        // Both a missing and an empty date have to follow the clock set here.
        fixToday(day);
        EXPECT_EQ(rates("wartosc", 22), standard);
        EXPECT_EQ(rates("wartosc", 22, Date()), standard);
    }
}

TEST(VatRates, ADistanceSaleTakesTheRatesOfTheBuyersCountry) {
    // All three types behave alike. A key without a rate in the country reads Brak, here even 0%.
    for (const int type : {21, 22, 23})
        EXPECT_EQ(ofEveryKey("opis", in2020, -1, false, type, "FR"),
                  (Array{"20%", "10%", "5.5%", "2.1%", "Brak", "Zwolnione", "Brak", "Brak", "Brak", "Brak", "Brak"}));
    EXPECT_EQ(rates("wartoscBrutto", 12, in2020, NIL, NIL, distanceSale, "FR"), 1.055_dec);
    EXPECT_EQ(rates("wartoscVAT", 3, in2020, NIL, NIL, distanceSale, "FR"), 0.021_dec);
    // Type 2 is no distance sale, so the country is ignored and the domestic 23 holds.
    EXPECT_EQ(rates("wartosc", 22, in2020, NIL, NIL, 2, "FR"), 23);
    EXPECT_EQ(rates("wartosc", 22, Date(2025, 6, 30), NIL, NIL, distanceSale, "EE"), 22);
    EXPECT_EQ(rates("wartosc", 22, Date(2025, 7, 1), NIL, NIL, distanceSale, "EE"), 24);
    // With no rates for the country in that year, the exemption is the one item left.
    EXPECT_EQ(offered(Date(2023, 1, 1), NIL, distanceSale, "GB"), "Zwolnione");
    EXPECT_EQ(offered(in2020, NIL, distanceSale, "US"), "Zwolnione");
}

TEST(VatRates, ACountrysRatesGoByTheMonth) {
    struct Case {
        const char* country;
        Value period;
        Value month;
        Array expected;
    };
    // Used by the case that gives no period at all: LU is then answered for 2023.
    RokKsiegowy() = 2023;
    // A year without a month means its start, so EE in 2025 gives 22, and a month of 0 does the
    // same for FI. A full date beats the month beside it: July 31 gives 24 despite the 1. An
    // unknown code such as de has no rates, but an empty or unknown name gets the domestic ones.
    // Spaces around a code do not matter.
    for (const auto& [country, period, month, expected] : std::vector<Case>{
             {"DE", 2030, NIL, {19, 7}},
             {"LU", NIL, NIL, {16, 13, 7, 3}},
             {"EE", 2025, NIL, {22, 9}},
             {"EE", Date(2025, 7, 31), 1, {24, 9}},
             {"RO", 2025, 7, {19, 9, 5}},
             {"RO", 2025, 8, {21, 11}},
             {"RO", 2026, 1, {21, 11}},
             {"FI", 2024, 12, {24, 14, 10, 25.5_dec}},
             {"FI", 2025, 0, {25.5_dec, 14, 10}},
             {"GB", 2022, 12, {20, 5}},
             {"GB", 2023, NIL, {}},
             {"XG", 2024, 12, {}},
             {"XG", 2025, NIL, {17, 9, 6}},
             {"de", 2024, NIL, {}},
             {"", 2024, NIL, {23, 8, 5}},
             {" DE ", 2024, NIL, {19, 7}},
             {"Niemcy", 2024, NIL, {19, 7}},
             {"Atlantyda", 2024, NIL, {23, 8, 5}},
         })
        EXPECT_EQ(rates("DlaKraju", country, period, month), expected) << country << period;
}

TEST(VatRates, TheNearestRateWithinTheToleranceExplainsTheVat) {
    // With a net of 100 the VAT passed reads directly as a percentage.
    const auto match = [](const Decimal& vat, const Value& tolerance = NIL) {
        return rates("naPodstawieNettoIBrutto", 100, vat, in2020, NIL, NIL, NIL, NIL, tolerance);
    };
    EXPECT_EQ(match(0), 0);
    // The tolerance used when none is given reaches 0.05 and includes it.
    EXPECT_EQ(match(8.05_dec), 8);
    EXPECT_EQ(match(8.06_dec), NIL);
    EXPECT_EQ(match(0.01_dec), NIL) << "a zero rate explains no VAT";
    EXPECT_EQ(match(5.5_dec, 3), 5);
    // 4 and 5 are both 0.5 away; 4 wins because key 12 comes before key 3.
    EXPECT_EQ(match(4.5_dec, 1), 4) << "of two as near, the earlier slot";
}

TEST(VatRates, AmountsSplitOverTheFirstTwoRatesOnlyWhenNoGroszIsLost) {
    EXPECT_TRUE(passesSelfCheck("StawkiVATXUnit"));
    // At 23% and 8% the first part is (15 - 8) / 0.15 = 46.67, the rest 53.33, and the rounded VAT
    // of 10.73 + 4.27 makes exactly 15.
    EXPECT_EQ(rates("jakoKombinacjaStawek", 100, 15, in2020),
              (Array{Array{46.67_dec, 10.73_dec, 23}, Array{53.33_dec, 4.27_dec, 8}}));
    // VAT above 23% of the net is still split, with a negative second part.
    EXPECT_EQ(rates("jakoKombinacjaStawek", 100, 30, in2020),
              (Array{Array{146.67_dec, 33.73_dec, 23}, Array{-46.67_dec, -3.73_dec, 8}}));
    // The parts would be 1.02 and 12.31 with VAT of 0.23 + 0.98 = 1.21, a grosz short of 1.22, so
    // there is no answer.
    EXPECT_EQ(rates("jakoKombinacjaStawek", 13.33_dec, 1.22_dec, in2020), NIL);
    EXPECT_EQ(rates("jakoKombinacjaStawek", 100, 0, in2020, NIL, NIL, distanceSale, "US"), NIL);
}

TEST(VatRates, TheDropDownRunsFromTheHighestRateDown) {
    EXPECT_EQ(offered(in2020), "23%|8%|5%|4%|0%|Zwolnione|Nie podlega");
    // Type 9 renames the last domestic item, and the closing true adds the technical zero rate.
    EXPECT_EQ(offered(in2020, NIL, 9, NIL, true), "23%|8%|5%|4%|0%|Zwolnione|Odwrotne obciążenie|0% techniczne");
    // Positions follow the percentage and not the key order: key 3, at 5%, stands before key 12,
    // at 4%. Keys not in force point to the first item.
    EXPECT_EQ(ofEveryKey("wPoluZwijanym", in2020), (Array{1, 2, 4, 3, 5, 6, 7, 1, 1, 1, 1}));
    EXPECT_EQ(rates("zPolaZwijanego", 7, in2020, NIL, NIL, 2), -2);
    // Position 0, like no position, means the standard key; other positions outside the list raise
    // an error.
    EXPECT_EQ(rates("zPolaZwijanego", 0), 22);
    EXPECT_EQ(rates("zPolaZwijanego"), 22);
    for (const int outside : {-1, 8})
        EXPECT_THAT(errorOf([=] { rates("zPolaZwijanego", outside, in2020); }), HasSubstr("nie ma pozycji"));
}

class VatPeriods : public FirmTest {
protected:
    // The percentages go to PTU_A to PTU_D, which answer to keys 22, 7, 12 and 3 in that order.
    static void addPeriod(Date from, bool transitional, const std::array<Decimal, 4>& percents, Fields more = {}) {
        more.insert(more.end(), {{"DATA", from}, {"OKRES_P", transitional}});
        for (std::size_t slot = 0; slot < percents.size(); ++slot)
            more.push_back({std::string("PTU_") + "ABCD"[slot], percents[slot]});
        addRow("STVAT", more);
    }

    static void loadTheChangeOf2011() {
        addPeriod(Date(2009, 1, 1), false, {22, 7, 12, 3});
        addPeriod(Date(2011, 1, 1), true, {23, 8, 4, 5});
        addPeriod(Date(2011, 4, 1), false, {23, 8, 4, 5});
        // Has to come after the rows, which have no effect until they are loaded.
        rates("wczytaj");
    }
};
ON_BOTH_STORAGES(VatPeriods);

TEST_P(VatPeriods, ATransitionalPeriodOffersTheOldRatesToo) {
    loadTheChangeOf2011();
    // The old rates stand under 81 to 84 from the highest down, so 82 is 12% and 83 is 7%, unlike
    // the order of the main keys.
    EXPECT_EQ(ofEveryKey("wartosc", inTransition), (Array{23, 8, 4, 5, 0, 0, 0, 22, 12, 7, 3}));
    EXPECT_EQ(ofEveryKey("wartosc", inTransition, 0, false), (Array{23, 8, 4, 5, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(offered(inTransition), "23%|22%|12%|8%|7%|5%|4%|3%|0%|Zwolnione|Nie podlega");
    EXPECT_EQ(offered(inTransition, false), offered(afterTransition));
    EXPECT_EQ(rates("zPolaZwijanego", 5, inTransition), 83);
    EXPECT_EQ(rates("FieldNettoNazwa", 22, inTransition), "NETTO81");
    // 120 at 23% and 80 at 8% would fit as well, but in a transition the old pair of 22% and 12%
    // is what comes back.
    EXPECT_EQ(rates("jakoKombinacjaStawek", 200, 34, inTransition), (Array{Array{100, 22, 22}, Array{100, 12, 12}}));
}

TEST_P(VatPeriods, AnOffsetLeavesOutTheLatestPeriods) {
    loadTheChangeOf2011();
    EXPECT_EQ(rates("okresPrzejsciowy", inTransition), true);
    EXPECT_EQ(rates("okresPrzejsciowy", afterTransition), false);
    // Without the April period, the transitional one from January is the latest and covers May
    // too.
    EXPECT_EQ(rates("okresPrzejsciowy", afterTransition, -1), true);
    EXPECT_EQ(rates("okresPrzejsciowy", afterTransition, 5), false);
    EXPECT_EQ(rates("wartosc", 22, inTransition, -1), 23);
    // An offset of -2 leaves just the period of 2009, and a larger one does not remove that last
    // period.
    for (const int offset : {-2, -3, -100})
        EXPECT_EQ(rates("wartosc", 22, afterTransition, offset), 22);
}

TEST_P(VatPeriods, APercentageFindsItsKeyOnAnotherDate) {
    ScriptedUser user;
    loadTheChangeOf2011();
    // The percentage is looked up, not the key: 22% of 2009 is key 81 in the transition. Zero and
    // negative keys pass unchanged.
    for (const auto& [key, mapped] : {std::pair{22, 81}, {7, 83}, {0, 0}, {-1, -1}, {-2, -2}, {-3, -3}})
        EXPECT_EQ(rates("wDacie", key, in2009, inTransition), mapped);
    for (const auto& [percent, key] : {std::pair<int, Value>{8, 7}, {0, 0}, {-1, -1}, {22, NIL}})
        EXPECT_EQ(rates("StawkaWBazieDanych", percent, afterTransition), key);

    // After the transition 22% is gone, so the key becomes -2 and the user is told. The mappings
    // above gave no notice, or the list would hold more than one.
    EXPECT_EQ(rates("wDacie", 22, in2009, afterTransition), -2);
    EXPECT_THAT(user.notices,
                ElementsAre("Nie można było zamapować stawki VAT 22% z dnia 15-06-2009 na stawkę w dniu 01-05-2011. "
                            "Stawka automatycznie zostanie zamieniona na \"Nie podlega\". Sprawdź czy daty są datami z "
                            "sąsiednich okresów stawek VAT oraz czy następujący okres jest okresem przejściowym."));
}

TEST_P(VatPeriods, ASlotsTextIsItsShortestNumberAndItsNote) {
    // Loading has to cope with a table that lacks a note column.
    dropFields("STVAT", {"PTU_A_N"});
    // Marked as transitional, but with no period before it there are no old rates to offer.
    addPeriod(in2009, true, {20, 8.5_dec, 4.25_dec, 5}, {{"PTU_B_N", " żywność"}});
    rates("wczytaj");
    EXPECT_EQ(offered(in2009), "20%|8.5% żywność|5%|4.25%|0%|Zwolnione|Nie podlega");
    EXPECT_EQ(rates("opisKrotki", 7, in2009), "8.5% żywność");
}

TEST_P(VatPeriods, WithoutRowsTheBuiltInPeriodsReturn) {
    standOn("KLIENT", {{"NAZWA_SKR", "ALFA"}});
    const auto standardAfter = [](const char* message) {
        // Lives through both calls, so neither loading nor asking may move the current area.
        const ExpectAreaKept kept;
        EXPECT_EQ(rates(message), NIL);
        return rates("wartosc", 22, in2020);
    };
    EXPECT_EQ(standardAfter("wczytaj"), 23);
    addPeriod(in2009, false, {25, 8, 4, 5});
    EXPECT_EQ(standardAfter("wczytaj"), 25);
    // Drops the loaded periods although the row is still in the table; the next wczytaj brings 25
    // back.
    EXPECT_EQ(standardAfter("initClass"), 23);
    EXPECT_EQ(standardAfter("wczytaj"), 25);
    USUNREKORD(*OTWORZZBIOR("STVAT"));
    EXPECT_EQ(standardAfter("wczytaj"), 23);
}

TEST_P(VatPeriods, AFirmWithoutTheTableHasTheBuiltInPeriods) {
    dropTable("STVAT");
    rates("wczytaj");
    EXPECT_EQ(rates("wartosc", 22, in2020), 23);
}

TEST_P(VatPeriods, SlotsOfOnePercentageAreSummedButSplitNothing) {
    addPeriod(in2009, false, {5, 5, 8, 3});
    rates("wczytaj");
    standOn("WPISY", {{"NETTO22", 100}, {"NETTO07", 20}, {"NETTO12", 3}, {"VAT22", 5}, {"VAT07", 1}});
    // Keys 22 and 7 are both 5%, so their columns add up to 100 + 20, while the name can give just
    // the first.
    EXPECT_EQ(rates("FieldNetto", 5, in2020), 120);
    EXPECT_EQ(rates("FieldVAT", 5, in2020), 6);
    EXPECT_EQ(rates("FieldNettoNazwa", 5, in2020), "NETTO22");
    // The split divides by the difference of the two rates, which is zero here.
    EXPECT_EQ(rates("jakoKombinacjaStawek", 100, 5, in2020), NIL);
}

TEST_P(VatPeriods, OnlyATypeThatIsGivenAndIsNoNumberComesFromTheRow) {
    standOn("WPISY", {{"TYP_FAKT", distanceSale}});
    EXPECT_EQ(rates("wartosc", 22, in2020, NIL, NIL, NIL, "DE"), 23);
    // An empty text sends the method to TYP_FAKT of the current row, which makes it a distance
    // sale at the German 19%. NIL above does not.
    EXPECT_EQ(rates("wartosc", 22, in2020, NIL, NIL, "", "DE"), 19);
}

}  // namespace
}  // namespace vostrel
