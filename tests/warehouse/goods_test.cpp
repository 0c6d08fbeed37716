/*
 * Checks how goods are measured, priced per base unit, found and sent to the internet catalogue.
 * The pack size read from a name feeds the price of a base unit, which can also take all its input
 * from the current TOWAR row. Searches return either row positions or a pair of warehouse and
 * index at their stored widths. The push at the end depends on firm options, on flags of the item
 * and on the shared CenyBrutto setting, which the test changes step by step.
 */
#include "platform/application/variables.hpp"
#include "platform/runtime/text.hpp"
#include "support/firm.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

const Receiver goods("Towar");
const Receiver warehouse("FunkcjeMagazynu");

TEST(PackSize, PassesItsSelfCheck) {
    EXPECT_TRUE(passesSelfCheck("TowarXUnit"));
}

TEST(PackSize, IsTheFirstNumberWithAUnit) {
    // A small x multiplies, so 4x0,5 L is 2 L, and 2x3x4m gives 6, the product of its first two
    // factors; a capital X gives NIL. The unit is returned in capitals with its full stop, and may
    // be any word, as PÓŁ shows. One blank may stand before it, but two give NIL. The last case
    // makes sure that an invalid byte and huge numbers end in NIL too.
    for (const auto& [name, pack] : std::vector<std::pair<const char*, Value>>{
             {"Woda 4x0,5 L", Array{2, "L"}},
             {"Jaja 2 pół 5 kg", Array{2, "PÓŁ"}},
             {"Sok 1,5 l.", Array{1.5_dec, "L."}},
             {"Listwa 2x3x4m", Array{6, "M"}},
             {"Klej 1.2.3 kg", Array{1.2_dec, "KG"}},
             {"Karma 4X85g", NIL},
             {"Papier 80g/m2", NIL},
             {"Model 12", NIL},
             {"Model 12  kg", NIL},
             {"", NIL},
             {"\xFF 99999999999999999999x99999999999999999999 g", NIL},
         })
        EXPECT_EQ(goods("znajdzJednostekMiary", name), pack) << name;
}

TEST(PackSize, GivesThePriceOfABaseUnitUnlessTheUnitOfSaleDoes) {
    struct Case {
        const char* unit;
        const char* name;
        Value price;
    };
    // A unit of sale that is itself a measure wins over the name: 6 for a gram is 6000 for a
    // kilogram, whatever "2 l" says. Otherwise the price is divided by the pack: 3x100g is 0.3 kg,
    // and 6 / 0.3 is 20. The unit "L." with its full stop is not recognised, and a pack of 0 g
    // gives NIL instead of a division by zero.
    for (const auto& [unit, name, price] : {
             Case{" g ", "Woda 2 l", Array{6000, "kg"}},
             Case{"KG", "", Array{6, "kg"}},
             Case{"cm", "", Array{600, "m"}},
             Case{"SZT.", "Karma 3x100g", Array{20, "kg"}},
             Case{"SZT.", "Taśma 1,5 m", Array{4, "m"}},
             Case{"SZT.", "Woda 16 l", Array{0.375_dec, "l"}},
             Case{"SZT.", "Sok 1,5 l.", NIL},
             Case{"SZT.", "Próbka 0 g", NIL},
             Case{"SZT.", "Wiadro", NIL},
         })
        EXPECT_EQ(goods("cenaZaJednostkeGlowna", 6, unit, name), price) << unit << name;
}

using Goods = FirmTest;
ON_BOTH_STORAGES(Goods);

TEST_P(Goods, ThePriceOfABaseUnitComesFromTheCurrentRecord) {
    // With no arguments, price, unit and name come from the current row: 20 / 0.25 kg is 80.
    standOn("TOWAR", {{"NAZWA", "Kawa 250g"}, {"JM", "szt."}, {"CENA", 20}});
    EXPECT_EQ(goods("cenaZaJednostkeGlowna"), (Array{80, "kg"}));
}

TEST_P(Goods, AreFoundInOneWarehouse) {
    // Same index in another warehouse: the search must leave row 1 out and return rows 2 and 3.
    // The name is that of the first match without its leading blank. With no match the results are
    // an empty array and an empty text, not NIL.
    addRow("TOWAR", {{"MAGAZYN", "M2"}, {"INDEX", "A"}, {"NAZWA", "Obcy"}});
    addRow("TOWAR", {{"MAGAZYN", "M1"}, {"INDEX", "A"}, {"NAZWA", " Śruba"}});
    addRow("TOWAR", {{"MAGAZYN", "M1"}, {"INDEX", "A"}, {"NAZWA", "Wkręt"}});

    EXPECT_EQ(warehouse("wyszukajTowar", "M1", "A"), (Array{Array{"TOWAR", 2}, Array{"TOWAR", 3}}));
    EXPECT_EQ(warehouse("nazwaTowaru", "M1", "A"), "Śruba");
    EXPECT_EQ(warehouse("wyszukajTowar", "M1", "B"), Array());
    EXPECT_EQ(warehouse("nazwaTowaru", "M1", "B"), "");
}

TEST_P(Goods, AreFoundByBarCodeThenIndexThenName) {
    addRow("TOWAR", {{"MAGAZYN", "01"}, {"INDEX", "A"}, {"NAZWA", "Kawa"}});
    addRow("TOWAR", {{"MAGAZYN", "01"}, {"INDEX", "B"}, {"NAZWA", "Kawa"}});
    standOn("TOWAR", {{"MAGAZYN", "01"}, {"INDEX", "C"}, {"EAN13", "590"}});
    const ExpectAreaKept kept;
    // Both parts are filled to their column widths, 3 and 30 characters, so unpadded results would
    // not compare equal.
    const auto item = [](const char* index) { return Array{"01 ", padRight(index, 30)}; };

    // Both receivers must give the same answers. "59" is only the start of a bar code and does not
    // match, so the index decides. Two rows are named Kawa and the first is taken. Blank arguments
    // must not match the rows whose bar code is empty.
    for (const auto& [receiver, find] : {std::pair{goods, "znajdz"}, {"FunkcjeKSeF", "znajdzTowar"}}) {
        EXPECT_EQ(receiver(find, "590", "B", "Kawa"), item("C"));
        EXPECT_EQ(receiver(find, "59", "B", "Kawa"), item("B"));
        EXPECT_EQ(receiver(find, NIL, "X", "Kawa"), item("A"));
        EXPECT_EQ(receiver(find, "", " ", ""), NIL);
    }
}

TEST_P(Goods, ArePushedToTheCatalogueWhenTheFirmAndTheItemAskForIt) {
    ScriptedUser user;
    const RowView item = standOn("TOWAR", {{"MAGAZYN", "01"},
                                           {"INDEX", "A"},
                                           {"EAN13", "590"},
                                           {"STAN", 10},
                                           {"REZERWA", 3},
                                           {"CENA", 100},
                                           {"CENA2", 80},
                                           {"STAWKAVAT", 22},
                                           {"SYNC_STAN", true},
                                           {"SYNC_CENA", true}});
    const auto pushAll = [] {
        for (const char* push : {"synchronizujStan", "synchronizujCene", "synchronizujCene2"})
            goods(push);
    };
    // Builds the arguments that the three messages share, followed by the figures of each one.
    const auto about = [&](auto... data) -> Value {
        return Array{"01 ", item.text("INDEX"), item.text("EAN13"), true, data...};
    };

    // Each round changes one condition and adds at most one message. With no firm option set
    // nothing is sent. KTISST then lets the stock through, as 10 - 3 reserved = 7. KTISCN lets
    // prices through, while the cleared SYNC_STAN keeps the stock from being sent again; 100 net
    // goes out as 123 gross.
    pushAll();
    eval("oUstawieniaFirmy:KTISST := 'T'");
    pushAll();
    eval("oUstawieniaFirmy:KTISCN := 'T'");
    item.set("SYNC_STAN", false);
    pushAll();
    // With prices kept gross, CENA2 is sent as it stands, 80, without VAT being added. SYNC_CENA
    // is cleared so that the first price is not sent a second time.
    CenyBrutto() = true;
    item.set({{"SYNC_CENA", false}, {"SYNC_CENA2", true}});
    pushAll();

    const std::string catalogue = "KartotekaTowarowInternetowychZmien:";
    EXPECT_THAT(user.hostMessages,
                ::testing::ElementsAre(catalogue + "zmienStanAutomatycznie", catalogue + "zmienCeneAutomatycznie",
                                       catalogue + "zmienCene2Automatycznie"));
    EXPECT_THAT(user.hostArguments, ::testing::ElementsAre(about(7), about(123, 22), about(80, 22)));
}

}  // namespace
}  // namespace vostrel
