/*
 * Checks the stock of an item, as a balance and as layers of receipts, at a chosen point in time.
 * The item row holds today's balance, and the documents added after it are movements already
 * counted in that balance, so earlier states are found by working backwards. A point is a date, or
 * a date with a line's record number, and a further false leaves that line out. The layers then
 * share the balance out among receipts, newest first, and are listed oldest first.
 */
#include "trade_fixture.hpp"

namespace vostrel {
namespace {

class Stock : public TradeTest {
protected:
    static void addItem(const Decimal& stock) {
        // STAN is the present balance and does not change as documents are added, so each test
        // picks one that suits its movements. CENA_ZAK prices stock when there is no receipt to
        // take a price from.
        addRow("TOWAR", ofItem({{"TOWAR", true}, {"STAN", stock}, {"CENA_ZAK", 7}}));
    }

    static Value layer(const Decimal& quantity, const Decimal& price, Date date, int row) {
        return Array{quantity, price, date, row};
    }

    /// Sends a message about the item.
    template <class... Values>
    Value ask(const char* message, const Values&... more) const {
        const ExpectAreaKept kept;
        return warehouse(message, "01", "A", more...);
    }
};
ON_BOTH_STORAGES(Stock);

TEST_P(Stock, IsAvailableUnlessReservedAndUnlimitedForAService) {
    addRow("TOWAR", ofItem({{"TOWAR", true}, {"STAN", 10}, {"REZERWA", 2.5_dec}}));
    addRow("TOWAR", ofItem({{"INDEX", "SHORT"}, {"TOWAR", true}, {"STAN", 1}, {"REZERWA", 2}}));
    addRow("TOWAR", ofItem({{"INDEX", "SERVICE"}, {"STAN", 5}}));

    EXPECT_EQ(ask("dostepnyStan"), 7.5_dec);
    // 1 less 2 reserved would be -1; the answer stops at 0.
    EXPECT_EQ(warehouse("dostepnyStan", "01", "SHORT"), 0);
    EXPECT_EQ(warehouse("dostepnyStan", "01", "SERVICE"), *Decimal::parse("1e20"));
    EXPECT_EQ(warehouse("stanFifo", "01", "SERVICE", day(1)), Array());

    const char* unknown = "' OR ''='";
    // The quotes are part of the code to look for, so no item is found.
    EXPECT_EQ(warehouse("dostepnyStan", "01", unknown), 0);
    EXPECT_EQ(warehouse("stan", "01", unknown, day(1)), 0);
    EXPECT_EQ(warehouse("stanFifo", "01", unknown, day(1)), Array());
}

TEST_P(Stock, AtAPointHasTheLaterMovementsUndone) {
    addItem(100);
    addDocument("PZ ", 1, {2023, 12, 1}, {}, {line(80, 1)});
    const int issue = addDocument("WZ ", 1, day(2), {}, {line(4, 1)});
    addDocument("MM+", 1, day(2), {}, {line(20, 1), line(500, 1, 22, {{"INDEX", "AB"}})});
    addDocument("FA ", 1, day(3), {}, {line(1.0005_dec, 1)});
    addDocument("FA+", 1, day(3), {}, {line(300, 1)});
    standOn("KLIENT", Fields{});

    EXPECT_EQ(ask("stan", day(3)), 100);
    // Undoing the later sale gives 100 + 1.0005, rounded to 101.001. FA+ does not move stock, or
    // its 300 would show here.
    EXPECT_EQ(ask("stan", day(2)), 101.001_dec);
    // MM+ has the same date but a later record, so its 20 are undone too: 101.0005 - 20. Leaving
    // out the issue itself gives back its 4.
    EXPECT_EQ(ask("stan", Array{day(2), issue}), 81.001_dec);
    EXPECT_EQ(ask("stan", Array{day(2), issue}, NIL, false), 85.001_dec);
    EXPECT_EQ(ask("stan", Date(2023, 1, 1)), 5.001_dec);
    // The last argument replaces the balance in the item row, so only the undone 1.0005 remains.
    EXPECT_EQ(ask("stan", day(2), 0), 1.001_dec);
    EXPECT_EQ(warehouse("stan", "01", "' OR ''='", day(1), 6), 6);
}

TEST_P(Stock, IsWhatIsLeftOfTheNewestReceipts) {
    addItem(12);
    const Date lastYear(2023, 12, 1);
    addDocument("BO ", 1, {2023, 1, 1}, {}, {line(3, 1)});
    const int second = addDocument("PW ", 1, lastYear, {}, {line(10, 2)});
    const int third = addDocument("PZ ", 1, day(2), {}, {line(10, 3)});
    addDocument("WZ ", 1, day(3), {}, {line(11, 9)});

    // Of the 12 in stock, the newest receipt explains 10 and the one before it 2, so the oldest is
    // used up. The price of the issue plays no part.
    EXPECT_EQ(ask("stanFifo", day(3)), (Array{layer(2, 2, lastYear, second), layer(10, 3, day(2), third)}));
    EXPECT_EQ(ask("stanFifo", Array{day(2), third}).array().size(), 3U);
    EXPECT_EQ(ask("stanFifo", Array{day(2), third}, false),
              (Array{layer(3, 1, {2023, 1, 1}, 1), layer(10, 2, lastYear, second)}));
    EXPECT_EQ(ask("stanFifo", Date(2022, 1, 1)), Array());
}

TEST_P(Stock, ThatNoReceiptExplainsIsDatedToday) {
    addItem(20);
    const int produced = addDocument("PR ", 1, day(2), {}, {line(5, 2)});
    const int bought = addDocument("PZ ", 1, day(10), {}, {line(10, 3)});

    // Of 20, the purchase explains 10, and the other 10 are more than the 5 produced. They become
    // one layer at the production price, dated today with record 0, and the production line stays
    // with quantity 0.
    EXPECT_EQ(ask("stanFifo", day(10)),
              (Array{layer(0, 2, day(2), produced), layer(10, 2, day(10), 0), layer(10, 3, day(10), bought)}));
    // With no receipt by then, the 5 left after undoing both take the item's own price of 7.
    EXPECT_EQ(ask("stanFifo", day(1)), Array{layer(5, 7, day(10), 0)});
}

TEST_P(Stock, IsPricedNetInZlotyOnlyByThePurchasesHeader) {
    addItem(2);
    const Fields terms{{"CENA_BRT", true}, {"WALUTA", "EUR"}, {"KURS", 4.3_dec}, {"DATA_DOK", day(1)}};
    const Fields received = line(1, 11.11_dec, 22, {{"RABAT", 10}});
    addDocument("PZ ", 1, day(2), terms, {received});
    addDocument("PW ", 1, day(2), terms, {received});

    // 11.11 less 10% is 10.00. For PZ the header makes that gross and in euro: 10 / 1.23 × 4.3 =
    // 34.96, dated by the header. PW ignores those terms and keeps the date of its line.
    EXPECT_EQ(ask("stanFifo", day(2)), (Array{layer(1, 34.96_dec, day(1), 1), layer(1, 10, day(2), 2)}));
}

TEST_P(Stock, FollowsCorrectionsOfPriceAndQuantity) {
    addItem(4);
    const auto before = [](int quantity, const Decimal& price) {
        return Fields{{"ILOSC_RZ", quantity}, {"CENA_RZ", price}, {"STAWKA_RZ", 22}};
    };
    addDocument("PZ ", 1, day(1), {}, {line(10, 5)});
    addDocument("KPZ", 1, day(2), correcting("PZ ", 1), {line(0, 6, 22, before(10, 5))});
    addDocument("KPZ", 2, day(3), withDefaults({{"CENA_BRT", true}}, correcting("PZ ", 1)),
                {line(0, 10.8_dec, 7, before(10, 7.38_dec))});
    // PZ 2 does not exist, so this correction must leave no layer behind.
    addDocument("KPZ", 3, day(4), correcting("PZ ", 2), {line(0, 1, 22, before(10, 2))});
    const int returned = addDocument("KPZ", 4, day(5), correcting("PZ ", 1), {line(-1, 10, 22, before(10, 10))});

    EXPECT_EQ(ask("stanFifo", day(1)), Array{layer(5, 5, day(1), 1)});
    // Each price change takes the 5 remaining pieces out at the old net price and puts them back
    // at the new one, under the record of the original receipt. 10.8 gross at key 7 is 10 net, and
    // 7.38 at key 22 is 6. The return keeps its own record, and the sum is 4.
    EXPECT_EQ(ask("stanFifo", day(5)),
              (Array{layer(5, 5, day(1), 1), layer(-5, 5, day(2), 1), layer(5, 6, day(2), 1), layer(-5, 6, day(3), 1),
                     layer(5, 10, day(3), 1), layer(-1, 10, day(5), returned)}));
}

TEST_P(Stock, IsSplitOnceByAPriceCorrectionThatHasAHeader) {
    addItem(8);
    const Fields repriced = line(0, 6, 22, {{"ILOSC_RZ", 3}, {"CENA_RZ", 5}, {"STAWKA_RZ", 22}});
    addDocument("RR ", 1, day(1), {}, {line(4, 5), line(4, 5)});
    addDocument("KRR", 1, day(2), correcting("RR ", 1), {repriced});
    // This line has no header, and the reference to the corrected document is kept there, so it
    // changes nothing.
    addRow("OBROTYT", withDefaults(ofItem(repriced), {{"SYMBOL", "KRR"}, {"NUMER", 2}, {"DATA_DOK", day(3)}}));

    EXPECT_EQ(ask("stanFifo", day(3)),
              (Array{layer(4, 5, day(1), 1), layer(4, 5, day(1), 2), layer(-3, 5, day(2), 2), layer(3, 6, day(2), 2)}));
}

TEST_P(Stock, IsPostedAsItsWarehouseSaysUnlessTheItemKnowsBetter) {
    EXPECT_EQ(ask("schematKsiegowaniaTowaru"), "");
    EXPECT_EQ(ask("stawkaRyczaltuTowaru"), 0);

    addRow("MAGAZYN", {{"MAGAZYN", "01"}, {"SCHEMATKS", "TOWARY"}, {"STAWKAR", 3}});
    addRow("TOWAR", ofItem({{"STAWKAR", 8.5_dec}}));
    const Value scheme = call("XDLFILL", "TOWARY", "MAGAZYN", "SCHEMATKS");
    EXPECT_EQ(warehouse("schematKsiegowaniaMagazynu", "01"), scheme);
    EXPECT_EQ(warehouse("stawkaRyczaltuMagazynu", "01"), 3);
    EXPECT_EQ(ask("schematKsiegowaniaTowaru"), scheme);
    // The item's own rate wins over the warehouse's 3, while its missing scheme is taken from the
    // warehouse.
    EXPECT_EQ(ask("stawkaRyczaltuTowaru"), 8.5_dec);
}

}  // namespace
}  // namespace vostrel
