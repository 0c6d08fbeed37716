/*
 * Checks the predicates that sort transaction type codes, some of which also depend on the VAT
 * register. Codes are first passed as numbers and each predicate is tried over the whole range, so
 * a code accepted by mistake fails as surely as one left out. The last test passes arguments that
 * are not numbers, or none, and lets the current row supply the type and register.
 */
#include <set>

#include "support/firm.hpp"

namespace vostrel {
namespace {

const Receiver warehouse("FunkcjeMagazynu");

using Codes = std::set<int>;

Codes typesThatAre(const char* predicate, const Value& vatRegister) {
    Codes types;
    // The range includes 24, the highest code in use; a new code needs a higher bound here to be
    // tested at all.
    for (int type = 0; type <= 24; ++type)
        if (warehouse(predicate, type, vatRegister).logical())
            types.insert(type);
    return types;
}

TEST(TransactionTypes, EachPredicateHoldsForItsCodesAlone) {
    const std::vector<std::pair<const char*, Codes>> predicates{
        {"ktorakolwiekKrajowa", {0, 11}},
        {"importUslug", {7, 19}},
        {"importTowarow33a", {16}},
        {"mechanizmPodzielonejPlatnosci", {20}},
        {"podatnikiemJestNabywca", {2, 9}},
        {"pozaTerytoriumKraju", {4, 6}},
        {"pozaTerytoriumKrajuArt100", {6}},
        {"odwrotneObciazenie", {2, 4, 6, 9}},
        {"podatekNaleznySpisZNatury", {12}},
        {"wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc", {21}},
        {"sprzedazNaOdlegloscTowarowImportowanych", {22}},
        {"wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc", {23}},
        {"OSS", {21, 23}},
        {"IOSS", {22}},
        {"OneStopShopLubImportOneStopShop", {21, 22, 23}},
        {"wartosciDokumentuZapisaneWWalucieObcej", {21, 22, 23}},
        {"wymaganyKodPL", {1, 5, 6, 7, 10, 19, 21, 22, 23, 24}},
    };
    for (const auto& [predicate, types] : predicates)
        EXPECT_EQ(typesThatAre(predicate, NIL), types) << predicate;
}

TEST(TransactionTypes, SomeDependOnTheSideOfTheRegister) {
    struct Case {
        const char* predicate;
        Codes inSales;
        Codes inPurchases;
    };
    for (const auto& [predicate, inSales, inPurchases] : {
             Case{"wewnatrzwspolnotowaDostawaTowarow", {1}, {}},
             Case{"eksportTowarow", {3}, {}},
             Case{"doWyliczeniaProporcji", {0, 1, 2, 3, 4, 6, 9, 11, 20}, {}},
             Case{"importTowarow", {}, {3}},
             Case{"wewnatrzwspolnotoweNabycieTowarow", {}, {1}},
             Case{"wewnatrzwspolnotoweNabycieSrodkaTransportu", {}, {5}},
             Case{"wewnatrzwspolnotoweNabyciePaliwSilnikowych", {}, {10}},
         }) {
        SCOPED_TRACE(predicate);
        // Register 0 is neither side, so no code qualifies, while 5 behaves like the purchases
        // register 2.
        EXPECT_EQ(typesThatAre(predicate, 0), Codes());
        EXPECT_EQ(typesThatAre(predicate, 1), inSales);
        EXPECT_EQ(typesThatAre(predicate, 2), inPurchases);
        EXPECT_EQ(typesThatAre(predicate, 5), inPurchases);
    }
}

TEST(TransactionTypes, OnlyTheCountryPrefixRefusesAnUnknownCode) {
    // The values lie above, below and between the codes. 1.5 must not be cut to 1, which would
    // make the second check true.
    for (const Decimal& code : {25_dec, -1_dec, 1.5_dec}) {
        EXPECT_THAT(errorOf([&] { warehouse("wymaganyKodPL", code); }),
                    ::testing::EndsWith("Nieobsługiwany typ transakcji " + code.toString()));
        EXPECT_EQ(warehouse("wewnatrzwspolnotowaDostawaTowarow", code, 1), false);
    }
}

using TransactionTypeOfARow = FirmTest;
ON_BOTH_STORAGES(TransactionTypeOfARow);

TEST_P(TransactionTypeOfARow, StandsForWhateverIsNoNumber) {
    // With no row to read, the type counts as 0, which is domestic. The register is unknown too,
    // so type 3 is neither import nor export.
    EXPECT_EQ(warehouse("ktorakolwiekKrajowa"), true);
    EXPECT_EQ(warehouse("importTowarow", 3), false);
    EXPECT_EQ(warehouse("eksportTowarow", 3), false);

    standOn("WPISY", {{"TYP_FAKT", 10}, {"REJESTR", 2}});
    EXPECT_EQ(warehouse("wewnatrzwspolnotoweNabyciePaliwSilnikowych"), true);
    // Digits given as text are not numbers, so the row's type 10 and register 2 still apply; the
    // numeric 1 below does replace the register.
    EXPECT_EQ(warehouse("wewnatrzwspolnotoweNabyciePaliwSilnikowych", "7", "1"), true);
    EXPECT_EQ(warehouse("wewnatrzwspolnotoweNabyciePaliwSilnikowych", NIL, 1), false);

    const RowView line = standOn("OBROTYT", {{"SYMBOL", "PZ "}});
    // A trade line has no register of its own here, so its symbol decides the side: PZ is a
    // purchase and WZ a sale.
    EXPECT_EQ(warehouse("importTowarow", 3), true);
    line.set("SYMBOL", "WZ ");
    EXPECT_EQ(warehouse("eksportTowarow", 3), true);
}

}  // namespace
}  // namespace vostrel
