/*
 * Checks the flat tax rates kept per year in ROK: the mapping between rate codes and list
 * positions, the reading of rates and sums into arrays, and the revenue found for a rate. A code
 * is first turned into a position, and the position then picks the rate or the revenue column.
 * Ryczalt or the firm's own flags decide whether rates are read at all.
 */
#include "support/firm.hpp"

namespace vostrel {
namespace {

TEST(FlatRateCodes, CodeFiveComesLastInTheList) {
    // Code 5 moves to position 10 and codes 6 to 10 each move up one place, so 6 becomes 5 and 10
    // becomes 9; codes 1 to 4 stay.
    for (const auto& [code, position] : {std::pair{1, 1}, {4, 4}, {5, 10}, {6, 5}, {10, 9}}) {
        EXPECT_EQ(call("STAWKARYCZALTUBAZADOCOMBO", code), position);
        EXPECT_EQ(call("STAWKARYCZALTUCOMBODOBAZA", position), code);
    }
    // Codes outside 1 to 10 share position 10 with code 5, so mapping there and back yields 5 and
    // not the code given.
    for (const int noCode : {-3, 0, 11}) {
        EXPECT_EQ(call("STAWKARYCZALTUBAZADOCOMBO", noCode), 10);
        EXPECT_EQ(eval("STAWKARYCZALTUCOMBODOBAZA(STAWKARYCZALTUBAZADOCOMBO(" + std::to_string(noCode) + "))"), 5);
    }
    // The reverse mapping does not limit its input: 0 stays 0, and 11 becomes 12 just as 9 becomes
    // 10.
    for (const auto& [position, code] : {std::pair{0, 0}, {9, 10}, {11, 12}})
        EXPECT_EQ(call("STAWKARYCZALTUCOMBODOBAZA", position), code);
}

class FlatRates : public FirmTest {
protected:
    FlatRates() {
        // The years already there are removed so that a lookup can only find the two rows added
        // below.
        for (const RowView& year : OTWORZZBIOR("ROK"))
            USUNREKORD(year);
        addRow("ROK", {{"ROK_KS", 2023}, {"STAWKAR9", 2}});
        addRow("ROK", {{"ROK_KS", 2024}, {"STAWKAR2", 17}, {"SUMAR2", 300}, {"STAWKAR5", 8.5_dec}, {"STAWKAR6", 17}});
        eval("Ryczalt := .T.");
        eval("oFirma:ryczalt := .T.");
        // Gives the expressions a variable to pass as @a and clears what an earlier test left in
        // it.
        eval("a := NIL");
    }
};
ON_BOTH_STORAGES(FlatRates);

TEST_P(FlatRates, AreReadForAYearOnlyWhenTheFirmKeepsARegisterOfRevenue) {
    const ExpectAreaKept kept;
    // The order matters: the fifth case switches Ryczalt off, and the sixth relies on that to show
    // that the private rental flag alone is enough. The count is of rates other than zero, so 17,
    // 8.5 and 17 make 3. A year without a row still yields nine zeros.
    const std::pair<const char*, const char*> cases[] = {
        {"{POBIERZSTAWKI(@a), a}", "{3, {0, 17, 0, 0, 8.5, 17, 0, 0, 0}}"},
        {"{POBIERZSTAWKI(@a, 'rok', 2023), a[9]}", "{1, 2}"},
        {"{POBIERZSTAWKI(@a, 'ROK', 1999), Len(a), a[9]}", "{0, 9, 0}"},
        {"POBIERZSTAWKI(@a, 'NIEZNANY')", "0"},
        {"{Ryczalt := .F., POBIERZSTAWKI(@a), a[2]}", "{.F., 0, 0}"},
        {"{oFirma:ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego := .T., POBIERZSTAWKI()}", "{.T., 3}"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(eval(expression), eval(expected)) << expression;
}

TEST_P(FlatRates, TheStructureIsAsStoredWhateverTheFirmKeeps) {
    eval("Ryczalt := .F.");
    eval("a := POBIERZSTRUKTURERYCZALTU()");
    // Nine positions with a rate and a sum each make 18 pairs, so position 2 takes elements 3 and
    // 4.
    EXPECT_EQ(eval("{Len(a), a[3], a[4]}"), eval("{18, {'STAWKAR2', 17}, {'SUMAR2', 300}}"));
    RokKsiegowy() = 1999;
    EXPECT_EQ(call("POBIERZSTRUKTURERYCZALTU"), Array());
}

TEST_P(FlatRates, ACodeIsShownAsTheRateOfItsPosition) {
    // Code 6 is position 5 and shows 8.5. Codes 5 and 11 go to position 10, past the nine rates,
    // and give an empty text.
    for (const auto& [code, text] : {std::pair{1, "0.0%"}, {2, "17.0%"}, {6, "8.5%"}, {5, ""}, {11, ""}})
        EXPECT_EQ(call("STAWKARYCZALTUFORMATUJ", code), text);
    EXPECT_EQ(eval("STAWKARYCZALTUFORMATUJ(2, {3, 5.5})"), "5.5%");
    EXPECT_EQ(eval("STAWKARYCZALTUFORMATUJ(3, {3, 5.5})"), "");
}

TEST_P(FlatRates, RevenueAtARateIsThatOfItsFirstPositionInUse) {
    // Position 2 belongs to K_8 and position 6 to K_12, and both have the rate 17. The first one
    // wins, so the answer is 20, not 60 or 80.
    standOn("WPISY", {{"K_7", 1}, {"K_8", 20}, {"K_11", 50}, {"K_12", 60}});
    const ExpectAreaKept kept;
    for (const auto& [rate, revenue] : {std::pair<Decimal, int>{17, 20}, {8.5_dec, 50}, {3, 0}, {0, 0}})
        EXPECT_EQ(call("KWOTAPRZYCHODUOPODATKOWAWGSTAWKI", rate), revenue);

    // With Ryczalt off no rate is in use, so 17 finds nothing, while rate 0 now answers with K_8.
    eval("Ryczalt := .F.");
    EXPECT_EQ(call("KWOTAPRZYCHODUOPODATKOWAWGSTAWKI", 17), 0);
    EXPECT_EQ(call("KWOTAPRZYCHODUOPODATKOWAWGSTAWKI", 0), 20);
}

}  // namespace
}  // namespace vostrel
