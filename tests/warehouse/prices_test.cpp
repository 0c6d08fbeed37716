/*
 * Checks how prices are converted, chosen and judged. Conversions go between net and gross and
 * between currencies; a contractor's price starts from a level of the item and is then altered by
 * price lists. Past purchases and sales can supply a price instead, searched through the documents
 * of several years. Many tests run in stages, changing a row or a firm option between two equal
 * calls, so the order of their lines matters.
 */
#include "platform/runtime/module.hpp"
#include "trade_fixture.hpp"

namespace vostrel {
namespace {

using Prices = TradeTest;
ON_BOTH_STORAGES(Prices);

// Fills the name to the width of its column, the form in which a search on files needs it.
Value stored(const char* shortName) {
    return call("XDLFILL", shortName, "OBROTYD", "NAZWA_SKR");
}

TEST_P(Prices, GoBetweenNetAndGross) {
    // The rate 22 stands for 23 per cent today and for 22 in 2010. The VAT is rounded and then
    // added to the unrounded net price: 8.134 has 1.87 of VAT and gives 10.004. A negative rate
    // leaves the price as it is. The converting message rounds its result, here to 10, but returns
    // a price untouched when nothing has to change.
    EXPECT_EQ(warehouse("cenaNetto", 10, 22), 8.13_dec);
    EXPECT_EQ(warehouse("cenaBrutto", 8.134_dec, 22), 10.004_dec);
    EXPECT_EQ(warehouse("cenaBrutto", 100, 22, Date(2010, 1, 1)), 122);
    EXPECT_EQ(warehouse("cenaNetto", 1.005_dec, -1), 1.005_dec);
    EXPECT_EQ(warehouse("konwertujCeneNettoBrutto", 8.134_dec, false, true, 22), 10);
    EXPECT_EQ(warehouse("konwertujCeneNettoBrutto", 12.2_dec, true, false, 22, Date(2010, 1, 1)), 10);
    EXPECT_EQ(warehouse("konwertujCeneNettoBrutto", 8.134_dec, true, true, 22), 8.134_dec);

    // At 20 per cent 1.05 is 0.875 and 0.175: one rounds the VAT up, the other the net price.
    EXPECT_EQ(warehouse("cenaNetto", 1.05_dec, 22, day(1), 21, "FR"), 0.87_dec);
    // The new row makes the rate 22 mean 20 per cent from 2020, and the rates are loaded again
    // before they are used.
    addRow("STVAT", {{"DATA", Date(2020, 1, 1)}, {"PTU_A", 20}});
    Receiver("StawkiVAT")("wczytaj");
    EXPECT_EQ(warehouse("konwertujCeneNettoBrutto", 1.05_dec, true, false, 22), 0.88_dec);
}

TEST_P(Prices, GoBetweenCurrenciesOnlyAtGivenRates) {
    addRow("WALUTA", {{"WALUTA", "HUF"}, {"PRZELICZ", 100}});
    // This rate and the USD row below are there to be ignored: a missing rate is not looked up,
    // and the price stays 10.
    addRow("KURS", {{"WALUTA", "EUR"}, {"DATA", day(10)}, {"KURS", 4}});
    standOn("OBROTYD", {{"WALUTA", "USD"}});

    EXPECT_EQ(warehouse("konwertujCene", 10, "EUR", 4.3_dec), 43);
    EXPECT_EQ(warehouse("konwertujCene", 43, NIL, NIL, "EUR", 4.3_dec), 10);
    // The way leads through złoty with a rounding in between: 1.01 x 4.3 is 4.34, and 4.34 / 1.1 x
    // 100 is 394.55. HUF is quoted per 100 units. Equal currencies, compared without trailing
    // blanks and with ZŁ equal to PLN, return the price unrounded whatever the rates.
    EXPECT_EQ(warehouse("konwertujCene", 1.01_dec, "EUR", 4.3_dec, "HUF", 1.1_dec), 394.55_dec);
    EXPECT_EQ(warehouse("konwertujCene", 1.005_dec, "EUR", 4, "EUR ", 5), 1.005_dec);
    EXPECT_EQ(warehouse("konwertujCene", 1.005_dec, "ZŁ", 4, "PLN", 5), 1.005_dec);
    EXPECT_EQ(warehouse("konwertujCene", 10, "EUR", NIL, "PLN", 1), 10);
    EXPECT_EQ(warehouse("konwertujCene", 10, "EUR", 4, "USD"), 10);
    EXPECT_EQ(warehouse("konwertujCene"), 0);
}

TEST(RateTexts, OfALineNotSubjectToVatDependOnTheTransaction) {
    const Receiver warehouse("FunkcjeMagazynu");
    Module quirbo;
    // The brackets show which texts have passed through translation: those for printing do, those
    // for the screen do not.
    quirbo.function("TXTTRANSLATE", [](const std::string& text) { return '<' + text + '>'; });
    const auto texts = [&](const char* message) {
        Array all;
        // Types 2 and 9 go together, as do 4 and 6, while 5 and 10 stay empty throughout.
        for (const Value& type : Array{NIL, 2, 9, 4, 6, 5, 10})
            all.add(warehouse(message, -2, NIL, type));
        return Value(all);
    };

    EXPECT_EQ(texts("stawkaVAT"), (Array{"Nie podlega", "", "", "Nie podlega", "Nie podlega", "", ""}));
    EXPECT_EQ(texts("stawkaVATdruk"), (Array{"<NP>", "", "", "<NP>", "<NP>", "", ""}));
    // The first setting gives types 2 and 9 the text OO; the second takes NP away from types 4 and
    // 6. A line without a type keeps NP.
    eval("MagDrukUstawieniaBiezace:nFakturaPodatnikiemNabywcaDrukujStawkeNP := 2");
    eval("MagDrukUstawieniaBiezace:nFakturaPozaTerytoriumKrajuDrukujStawkeNP := 1");
    EXPECT_EQ(texts("stawkaVATdruk"), (Array{"<NP>", "<OO>", "<OO>", "", "", "", ""}));

    EXPECT_EQ(warehouse("stawkaVAT", -1, NIL, 2), "Zwolnione");
    EXPECT_EQ(warehouse("stawkaVATdruk", -1), "<ZW>");
    EXPECT_EQ(warehouse("stawkaVATdruk", 22, Date(2024, 5, 1), 21, "DE"), "19%");
}

TEST_P(Prices, AreOfTheContractorsLevel) {
    addRow("TOWAR", ofItem({{"CENA", 10}, {"CENA2", 20}, {"CENA3", 30}, {"CENA4", 40}}));
    // The stored preference counts from 0 and the level argument from 1, so preference 1 means
    // CENA2. Values outside the range are brought into it: -1 gives the first price and 5 the
    // fourth.
    for (const auto& [preferred, price] : {std::pair{-1, 10}, {0, 10}, {1, 20}, {3, 40}, {5, 40}}) {
        const std::string name = "K" + std::to_string(preferred);
        addRow("KLIENT", {{"NAZWA_SKR", name}, {"PREF_CENA", preferred}});
        EXPECT_EQ(warehouse("preferowanaCena", name, NIL, "01", "A"), price) << name;
    }
    // A level passed in goes before the contractor's preference. 0 leaves the choice to the
    // contractor, or to the first price when there is none. A level outside 0 to 4 is an error and
    // is not adjusted as a stored preference is.
    EXPECT_EQ(warehouse("preferowanaCena", "K1", 3, "01", "A"), 30);
    EXPECT_EQ(warehouse("preferowanaCena", NIL, 0, "01", "A"), 10);
    EXPECT_EQ(warehouse("preferowanaCena", "K1", 0, "01", "GONE", true), (Array{0, 0, 0, 0}));
    for (const int level : {-1, 5})
        EXPECT_THAT(errorOf([&] { warehouse("preferowanaCena", "K1", level, "01", "A"); }),
                    ::testing::HasSubstr("poziom ceny " + std::to_string(level)));
}

TEST_P(Prices, TakeTheGroupsListAndThenTheContractors) {
    addRow("TOWAR", ofItem({{"CENA", 100.01_dec}, {"CENA2", 100}, {"CENA3", 100}, {"CENA4", 100}}));
    addRow("KLIENT", {{"NAZWA_SKR", "ALFA"}, {"GRUPA_K", "HURT"}});
    addRow("KLIENT", {{"NAZWA_SKR", "BETA"}});
    // P adds a percentage, W an amount, and the other types, a blank one included, replace the
    // price. The group's missing fourth type thus sets that price to 0.
    addRow("CENNIK", ofItem({{"GRUPA_K", "HURT"},
                             {"TYP", "P"},
                             {"CENA", 10},
                             {"TYP2", "W"},
                             {"CENA2", 5},
                             {"TYP3", "A"},
                             {"CENA3", 90}}));
    addRow("CENNIK", ofItem({{"NAZWA_SKR", "ALFA"},
                             {"TYP", "W"},
                             {"CENA", 5},
                             {"TYP2", "P"},
                             {"TYP3", "W"},
                             {"TYP4", "B"},
                             {"CENA4", 1}}));

    // The contractor's list works on the result of the group's: 100.01 + 10 per cent is 110.011,
    // and 5 more makes 115.011. The second true leaves the contractor's list out. An array passed
    // at the end takes the place of the item's prices: 2 + 5 is 7.
    EXPECT_EQ(warehouse("preferowanaCena", "ALFA", 0, "01", "A", true), (Array{115.011_dec, 105, 90, 1}));
    EXPECT_EQ(warehouse("preferowanaCena", "ALFA", 0, "01", "A", true, true), (Array{110.011_dec, 105, 90, 0}));
    EXPECT_EQ(warehouse("preferowanaCena", "ALFA", 2, "01", "A", NIL, NIL, Array{1, 2, 3, 4}), 7);
    // Neither a blank group nor a blank name finds somebody else's row.
    EXPECT_EQ(warehouse("preferowanaCena", "BETA", 2, "01", "A"), 100);
    EXPECT_EQ(warehouse("preferowanaCena", "", 2, "01", "A"), 100);

    // The array is changed in place, so the same variable is compared afterwards. -10 per cent and
    // -10 both turn 100 into 90.
    const Value prices = Array{100, 100, 100, 100};
    warehouse("uwzglednijCennik", prices, Array{-10, -10, 7, 8}, Array{"P", "W", "", NIL});
    EXPECT_EQ(prices, (Array{90, 90, 7, 8}));
}

TEST_P(Prices, AreRememberedForOneFirmUnlessZero) {
    const auto cached = [&](const auto&... more) {
        return warehouse("preferowanaCenaCached", NIL, 1, "01", "A", more...);
    };
    // A zero is not remembered, so the item added next is found by the same call.
    EXPECT_EQ(cached(), 0);
    const int item = addRow("TOWAR", ofItem({{"CENA", 10}}));
    EXPECT_EQ(cached(), 10);
    // Writes into a returned array, and then changes the item. The checks below show that neither
    // reaches the remembered prices.
    cached(true).array().at(1) = 99;
    standOn("TOWAR", item).set("CENA", 20);

    EXPECT_EQ(cached(), 10);
    EXPECT_EQ(cached(true), (Array{10, 0, 0, 0}));
    // An explicit NIL does not share the entry of the call without that argument, so it reads the
    // new price.
    EXPECT_EQ(cached(NIL), 20);

    const TemporaryFolder otherFirm;
    createFirm(otherFirm.path(), {2024}, GetParam());
    openFirm(otherFirm.path());
    EXPECT_EQ(cached(), 0);
}

TEST_P(Prices, OfTheLastPurchaseFallBackOnTheItem) {
    addYears({2015});
    addRow("TOWAR", ofItem({{"CENA_ZAK", 7}}));
    addDocument("PZ ", 1, {2015, 1, 1}, {{"NAZWA_SKR", "BETA"}}, {line(1, 1)});
    // The purchase of day 2 wins over document 2, which has a higher number but an earlier date,
    // and its last line supplies the 3. The later PW does not count as a purchase. The second
    // value returned tells whether the price is gross.
    addDocument("PZ ", 1, day(2), {{"NAZWA_SKR", "ALFA"}, {"CENA_BRT", true}}, {line(1, 2), line(1, 3)});
    addDocument("PZ ", 2, day(1), {{"NAZWA_SKR", "ALFA"}}, {line(1, 4)});
    addDocument("PW ", 1, day(3), {{"NAZWA_SKR", "ALFA"}}, {line(1, 5)});
    standOn("KLIENT", Fields{});
    const ExpectAreaKept kept;

    EXPECT_EQ(warehouse("ostatniaCenaZakupu", stored("ALFA"), "01", "A"), (Array{3, true}));
    // The search goes back as far as 2015. A contractor without purchases gets the item's own
    // CENA_ZAK, and an unknown item gives NIL.
    EXPECT_EQ(warehouse("ostatniaCenaZakupu", stored("BETA"), "01", "A"), (Array{1, false}));
    EXPECT_EQ(warehouse("ostatniaCenaZakupu", stored("GAMMA"), "01", "A"), (Array{7, false}));
    EXPECT_EQ(warehouse("ostatniaCenaZakupu", stored("ALFA"), "01", "GONE"), NIL);
}

TEST_P(Prices, OfTheLastSaleReachAFewYearsBack) {
    addYears({2021, 2022, 2025});
    addDocument("FA ", 1, {2021, 6, 1}, {{"NAZWA_SKR", "ALFA"}}, {line(1, 1)});
    addDocument("PA ", 1, {2022, 6, 1}, {{"NAZWA_SKR", "BETA"}}, {line(1, 2)});
    // Neither this correction nor the sale in 2025, after the current year, counts, so BETA's last
    // price is the 2 of 2022.
    addDocument("KFA", 1, day(1), {{"NAZWA_SKR", "BETA"}}, {line(1, 3)});
    addDocument("FA ", 1, {2025, 1, 1}, {{"NAZWA_SKR", "BETA"}}, {line(1, 4)});

    EXPECT_EQ(warehouse("ostatniaCenaSprzedazy", stored("BETA"), "01", "A"), (Array{2, false}));
    // 2021 is out of reach from 2024 until SWOCKL is set, though 2022 is not.
    EXPECT_EQ(warehouse("ostatniaCenaSprzedazy", stored("ALFA"), "01", "A"), NIL);
    eval("oUstawieniaFirmy:SWOCKL := 1");
    EXPECT_EQ(warehouse("ostatniaCenaSprzedazy", stored("ALFA"), "01", "A"), (Array{1, false}));
}

TEST_P(Prices, OfTheLastSaleNeedTheNameWithItsBlanksOnlyOnFiles) {
    addDocument("RA ", 1, day(1), {{"NAZWA_SKR", "ALFA"}, {"CENA_BRT", true}}, {line(1, 2)});
    const Value sold = Array{2, true};

    EXPECT_EQ(warehouse("ostatniaCenaSprzedazy", stored("ALFA"), "01", "A"), sold);
    EXPECT_EQ(warehouse("ostatniaCenaSprzedazy", "ALFA", "01", "A"), onSql() ? sold : NIL);
}

TEST_P(Prices, OfANewLineComeNetOrGrossAsAsked) {
    eval("CenyBrutto := .T.");
    addRow("TOWAR", ofItem({{"CENA", 123}, {"CENA_ZAK", 50}}));
    // The line has a purchase price of its own, 5, which is used while this row is current. Away
    // from it the item's 50 applies, at the rate 7, now 8 per cent: 54 gross.
    const int sold = addDocument("WZ ", 1, day(1), {{"NAZWA_SKR", "ALFA"}}, {line(1, 10, 22, {{"CENA_ZAK", 5}})});
    EXPECT_EQ(warehouse("cenaZakupu", NIL, "01", "A", 7, true), 54);
    EXPECT_EQ(warehouse("cenaZakupu", NIL, "01", "GONE", 7, true), 0);

    standOn("OBROTYT", sold);
    EXPECT_EQ(warehouse("cenaZakupu", NIL, "01", "A", 7, false), 5);
    // The item's 123 is gross, so 100 net is returned. Once the option below is on, the last sale
    // at 10 net gives 12.3 gross, and a contractor without sales falls back on the item.
    EXPECT_EQ(warehouse("cenaSprzedazy", stored("ALFA"), NIL, NIL, NIL, false), 100);
    eval("oFirma:SprzedazWedlugOstatniejCenyKontrahenta := .T.");
    EXPECT_EQ(warehouse("cenaSprzedazy", stored("ALFA"), NIL, NIL, NIL, true), 12.3_dec);
    EXPECT_EQ(warehouse("cenaSprzedazy", stored("BETA"), NIL, NIL, NIL, true), 123);
}

TEST_P(Prices, HaveMarginsOverThePurchasePrice) {
    standOn("TOWAR", {{"CENA_ZAK", 80}});

    // The margin is a share of the selling price: 40 / 120 is 33.33 per cent. A selling price of 0
    // gives NIL, as it cannot be divided by.
    EXPECT_EQ(warehouse("marza", 120), 33.33_dec);
    EXPECT_EQ(warehouse("marza", 100, 120), -20);
    EXPECT_EQ(warehouse("marza", 0), NIL);
    EXPECT_EQ(warehouse("marzaPLN", 100.005_dec), 20.01_dec);
    EXPECT_EQ(warehouse("marzaPLN"), NIL);
    // The price that yields a given margin: 80 / (1 - 0.2) is 100. At 100 per cent the divisor
    // would be 0, and the purchase price is returned instead.
    EXPECT_EQ(warehouse("marzaOdwrotna", 20), 100);
    EXPECT_EQ(warehouse("marzaOdwrotna", 100), 80);
    // The markup is a share of the purchase price and is not rounded: 20.01 / 80. A purchase price
    // of 0 gives NIL.
    EXPECT_EQ(warehouse("narzut", 100.01_dec), 25.0125_dec);
    EXPECT_EQ(warehouse("narzut", 100, 0), NIL);
}

TEST_P(Prices, AreColouredWhenTheMarginIsTooLow) {
    const Value loss = Array{NIL, 21976025};
    const Value low = Array{NIL, 21933552};
    addRow("WALUTA", {{"WALUTA", "HUF"}, {"PRZELICZ", 100}});
    // No lowest margin is set yet, so even a sale below cost stays uncoloured.
    EXPECT_EQ(warehouse("kolorCeny", 100, 105), NIL);

    eval("oUstawieniaFirmy:MIN_MARZA := 10");
    // Selling at cost already counts as a loss. A margin of 5 is low and exactly 10 is enough. For
    // HUF the price is converted first: 10,000 at 1.1 per 100 is 110, which leaves about 4.5 per
    // cent over 105.
    EXPECT_EQ(warehouse("kolorCeny", 100, 100), loss);
    EXPECT_EQ(warehouse("kolorCeny", 100, 95, "PLN", 4), low);
    EXPECT_EQ(warehouse("kolorCeny", 100, 95, "EUR", 0), low);
    EXPECT_EQ(warehouse("kolorCeny", 10'000, 105, "HUF", 1.1_dec), low);
    EXPECT_EQ(warehouse("kolorCeny", 100, 90), NIL);
    EXPECT_EQ(warehouse("kolorCeny", 0, 90), NIL);

    eval("Opcje:darkMode := .T.");
    EXPECT_EQ(warehouse("kolorCeny", 100, 105), (Array{NIL, 0x011D268E}));
    // This option turns the colouring off although the lowest margin is still set.
    eval("oUstawieniaFirmy:NIE_MIN_M := .T.");
    EXPECT_EQ(warehouse("kolorCeny", 100, 105), NIL);
}

}  // namespace
}  // namespace vostrel
