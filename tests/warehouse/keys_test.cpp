/*
 * Checks the fixed-width keys under which documents, orders, goods and templates are found. Each
 * part has its own width, so a wrong fill would shift all that follows it.
 */
#include "support/messages.hpp"

namespace vostrel {
namespace {

const Receiver warehouse("FunkcjeMagazynu");

TEST(WarehouseKeys, ADocumentsSymbolIsFilledButAnOrdersIsNot) {
    // The symbol takes three characters, the month two and the number five, both figures aligned
    // right. The index differs from the key in dropping the plus: "WZ+" becomes "WZ ".
    EXPECT_EQ(warehouse("kluczDokumentu", 2024, "FA ", 3, 12), "2024FA  3   12");
    EXPECT_EQ(warehouse("kluczDokumentu", 2024, "PZ", 0, 99999), "2024PZ  099999");
    EXPECT_EQ(warehouse("kluczDokumentu", 2024, "WZ+", 11, 1), "2024WZ+11    1");
    EXPECT_EQ(warehouse("indeksDokumentu", 2024, "WZ+", 5, 1), "2024WZ  5    1");
    for (const char* key : {"kluczZamowienia", "kluczOferty"}) {
        // An order's symbol is used as given, so "ZO" and "ZO " make different keys.
        EXPECT_EQ(warehouse(key, 2024, "ZO", 1, 5), "2024ZO 1    5") << key;
        EXPECT_EQ(warehouse(key, 2024, "ZO ", 1, 5), "2024ZO  1    5") << key;
    }
}

TEST(WarehouseKeys, GoodsAndTemplatesAreFilledByCharacters) {
    // Four Polish letters take eight bytes but count as four characters, so 26 blanks complete the
    // 30 of the index; filling by bytes would add only 22.
    const std::string goods = "01 ŻÓŁĆ" + std::string(26, ' ');
    EXPECT_EQ(warehouse("kluczTowaru", "01", "ŻÓŁĆ"), goods);
    EXPECT_EQ(warehouse("kluczProdukcji", "01", "ŻÓŁĆ"), goods);
    EXPECT_EQ(warehouse("kluczNormProdukcji", "01", "ŻÓŁĆ", "2", "A1"), goods + "2  A1" + std::string(28, ' '));
    EXPECT_EQ(warehouse("kluczSzablonu", "Abonament"), "Abonament" + std::string(16, ' '));
}

}  // namespace
}  // namespace vostrel
