/*
 * Checks the values of documents, orders, offers and templates: net, gross, as a sum or as a table
 * of amounts by VAT key. Each test adds a header and lines by hand, sends a message by the
 * document's key and compares the amounts to the grosz. Much depends on state outside the call:
 * the firm's settings changed through eval, the current record, the rates read from STVAT and a
 * range that stays set between calls. The order of the steps in a test therefore matters.
 */
#include "platform/runtime/text.hpp"
#include "trade_fixture.hpp"

namespace vostrel {
namespace {

class DocumentValues : public TradeTest {
protected:
    /// Sends a message about the document number 1 of 2024.
    template <class... Values>
    Value of(const char* symbol, const char* message, const Values&... more) const {
        const ExpectAreaKept kept;
        // Month 0 and number 1 complete the key, so the first value in more is the message's fifth
        // argument.
        return warehouse(message, 2024, symbol, 0, 1, more...);
    }
};
ON_BOTH_STORAGES(DocumentValues);

TEST_P(DocumentValues, AddVatToNetPricesByRate) {
    addDocument("FA ", 1, day(1), {}, {line(2, 50), line(1, 50, 7), line(1, 9, 99), line(1, 1, -3)});
    // The second invoice would add 1000 if the number were not respected.
    addDocument("FA ", 2, day(1), {}, {line(1, 1000)});
    standOn("KLIENT", Fields{});
    // Two at 50 make 100 in the first place, one at 50 with key 7 the second, and 9 with key 99
    // plus 1 with key -3 share the seventh.
    const Value net = table({100, 50, 0, 0, 0, 0, 10});
    // Key 22 is taxed at 23 per cent here and key 7 at 8, so 100 becomes 123 and 50 becomes 54.
    // The 10 stays untaxed.
    const Value gross = table({123, 54, 0, 0, 0, 0, 10});

    EXPECT_EQ(of("FA ", "wartoscDokumentuNetto"), 160);
    EXPECT_EQ(of("FA ", "wartoscDokumentuBrutto"), 187);
    EXPECT_EQ(of("FA ", "wartoscDokumentuNettoIBrutto"), (Array{160, 187}));
    EXPECT_EQ(of("FA ", "wartoscDokumentuNettoIBrutto", NIL, false), (Array{net, gross}));
    EXPECT_EQ(of("FA ", "wartoscDokumentuBrutto", NIL, 7), 54);
    // With a rate chosen, the table still holds every amount, but VAT is added to that rate's
    // amount alone.
    EXPECT_EQ(of("FA ", "wartoscDokumentuBrutto", NIL, 7, false), table({100, 54, 0, 0, 0, 0, 10}));
    // Key 99 chooses nothing by itself, though its 9 is part of the full sum. A text such as all
    // sets no limit.
    EXPECT_EQ(of("FA ", "wartoscDokumentuNetto", NIL, 99), 0);
    EXPECT_EQ(of("FA ", "wartoscDokumentuNetto", NIL, "all"), 160);
    EXPECT_EQ(of("WZ ", "wartoscDokumentuNettoIBrutto"), (Array{0, 0}));
}

TEST_P(DocumentValues, TakeVatOutOfTheSumOfGrossPrices) {
    addDocument("PA ", 1, day(1), {{"CENA_BRT", true}}, {line(1, 0.03_dec), line(1, 0.03_dec), line(1, 10, 7)});

    // VAT leaves the sum, not each line: 0.06 / 1.23 rounds to 0.05, while two lines of 0.03 would
    // give 0.02 each and 0.04 together. Likewise 10 / 1.08 gives 9.26.
    EXPECT_EQ(of("PA ", "wartoscDokumentuNettoIBrutto", NIL, false),
              (Array{table({0.05_dec, 9.26_dec}), table({0.06_dec, 10})}));
    // With false the prices are taken for net ones: 0.06 grows to 0.07 and 10 to 10.80.
    EXPECT_EQ(of("PA ", "wartoscDokumentuBrutto", false), 10.87_dec);
    // Without arguments the amounts are summed as priced, 0.06 + 10. With the three flags below
    // VAT is taken out, 0.05 + 9.26.
    EXPECT_EQ(of("PA ", "wartoscDokumentu"), 10.06_dec);
    EXPECT_EQ(of("PA ", "wartoscDokumentu", true, true, true), 9.31_dec);
}

TEST_P(DocumentValues, OfADistanceSaleUseTheBuyersRatesAndRoundTiesUp) {
    addRow("KLIENT", {{"NAZWA_SKR", "MARIE"}, {"KRAJ", "FR"}});
    // The buyer's country gives a rate of 20 per cent, so the tax in a gross amount is a sixth of
    // it. The tax is what gets rounded: 0.03 / 6 = 0.005 becomes 0.01 and leaves 0.02. A negative
    // amount mirrors the positive one.
    addDocument("FA ", 1, day(1), {{"TYP_FAKT", 21}, {"NAZWA_SKR", "MARIE"}, {"KRAJ", "FR"}}, {});

    // A sixth of each is a whole number of grosze and a half.
    for (const auto& [gross, net] : {std::pair{0.03_dec, 0.02_dec},
                                     {1.05_dec, 0.87_dec},
                                     {-1.05_dec, -0.87_dec},
                                     {600'000'000.09_dec, 500'000'000.07_dec}})
        EXPECT_EQ(of("FA ", "wartoscDokumentu", NIL, NIL, true, NIL, NIL, NIL, table({gross})), net);

    eval("oFirma:vat := .F.");
    // A distance sale gets the buyer's rate even when the firm is outside VAT.
    EXPECT_EQ(of("FA ", "wartoscDokumentu", true, NIL, NIL, NIL, NIL, NIL, table({100})), 120);
}

TEST_P(DocumentValues, ConvertAGivenTableInPlaceOnlyWhenItIsTheAnswer) {
    const Value amounts = table({100});
    // Asked for a sum, the message works without touching the caller's table.
    EXPECT_EQ(of("FA ", "wartoscDokumentu", true, true, NIL, NIL, NIL, NIL, amounts), 123);
    EXPECT_EQ(amounts, table({100}));
    // Asked for a table, it answers the very array that was passed, now holding 123 instead of
    // 100.
    EXPECT_TRUE(of("FA ", "wartoscDokumentu", true, false, NIL, NIL, NIL, NIL, amounts).array().is(amounts.array()));
    EXPECT_EQ(amounts, table({123}));
}

TEST_P(DocumentValues, WithoutAHeaderOfAFirmOutsideVatTakeTheTypeFromTheCallersRecord) {
    eval("oFirma:vat := .F.");
    for (const auto& [type, gross] : {std::pair{0, 100}, {23, 123}}) {
        // No document 1 exists in this test, so the type can come from nowhere but the current
        // OBROTYD record. Type 23 adds VAT for a firm outside it and type 0 does not.
        standOn("OBROTYD", {{"TYP_FAKT", type}});
        EXPECT_EQ(of("FA ", "wartoscDokumentu", true, NIL, NIL, NIL, NIL, NIL, table({100})), gross);
        EXPECT_EQ(of("ZO ", "wartoscZamowienia", true, NIL, NIL, table({100})), gross);
    }
}

TEST_P(DocumentValues, HaveNoVatOnTransitionalKeys) {
    addRow("STVAT", {{"DATA", Date(2020, 1, 1)}, {"PTU_A", 22}});
    addRow("STVAT", {{"DATA", Date(2024, 1, 1)}, {"PTU_A", 23}, {"OKRES_P", true}});
    // The rates must be read again, or the two rows just added would have no effect.
    Receiver("StawkiVAT")("wczytaj");
    addDocument("FA ", 1, day(1), {}, {line(1, 100), line(1, 100, 81)});

    // Key 81 does have a rate, the earlier 22. This makes sure that the untaxed 100 in the eighth
    // place below is due to the key and not to a missing rate.
    ASSERT_EQ(warehouse("stawkaVATwartosc", 81, day(1)), 22);
    EXPECT_EQ(of("FA ", "wartoscDokumentuBrutto", NIL, NIL, false), table({123, 0, 0, 0, 0, 0, 0, 100}));
}

TEST_P(DocumentValues, OfAFirmOutsideVatGetItOnlyOnInternalInvoices) {
    eval("oFirma:vat := .F.");
    addDocument("FA ", 1, day(1), {}, {line(1, 123)});
    addDocument("FW ", 1, day(1), {}, {line(1, 100)});

    // The invoice's 123 is already the gross value. Passing true below takes 23 per cent out of it
    // and gives 100.
    EXPECT_EQ(of("FA ", "wartoscDokumentuBrutto"), 123);
    EXPECT_EQ(of("FA ", "wartoscDokumentuNetto", true), 100);
    EXPECT_EQ(of("FW ", "wartoscDokumentuBrutto"), 123);
}

TEST_P(DocumentValues, OfACorrectionAgreeWithItsLine) {
    // The line holds the change in quantity with the new price, key and discount. The amounts are
    // the table by key, value is their sum, and unitPrice is the change in the price of one piece.
    struct Case {
        const char* what;
        Fields line;
        Value amounts;
        Decimal value, unitPrice;
    };
    // Ten at 5.00 less 10 per cent, worth 45.00.
    const Fields before{{"ILOSC_RZ", 10}, {"CENA_RZ", 5}, {"RABAT_RZ", 10}, {"STAWKA_RZ", 22}};
    // The new discount takes precedence and the snapshot fills in the rest. Cases that set no
    // discount are still valued with the old 10 per cent.
    const Fields discounted = withDefaults({{"RABAT", 20}}, before);
    // A new price alone applies to all ten: 36 - 45 = -9. A new quantity at the same key and
    // discount is valued at the old 4.50, so -2 gives -9 even when the price is 1. A new key moves
    // the full 45 to its own place and ignores the quantity. A new discount counts everything:
    // eight at 6 less 20 per cent make 38.40, against 45 before.
    const std::vector<Case> cases{
        {"added", line(3, 2, 7), table({0, 6}), 6, 2},
        {"added with a discount", line(3, 2, 7, {{"RABAT", 50}}), table({0, 3}), 3, 1},
        {"price", line(0, 4, 22, before), table({-9}), -9, -0.9_dec},
        {"quantity", line(-2, 5, 22, before), table({-9}), -9, 0},
        {"quantity and price", line(-2, 1, 22, before), table({-9}), -9, 0},
        {"rate", line(0, 5, 7, before), table({-45, 45}), 0, -4.5_dec},
        {"rate and quantity", line(-2, 5, 7, before), table({-45, 45}), 0, -4.5_dec},
        {"discount", line(0, 5, 22, discounted), table({-5}), -5, -0.5_dec},
        {"discount and all else", line(-2, 6, 7, discounted), table({-45, 38.4_dec}), -6.6_dec, 0.3_dec},
    };
    int number = 0;
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.what);
        // wartosc and cenaJednostkowa work on the current line, so it has to be the one just
        // added.
        standOn("OBROTYT", addDocument("KFA", ++number, day(1), {}, {expected.line}));
        EXPECT_EQ(warehouse("wartoscDokumentuKwoty", 2024, "KFA", 0, number), expected.amounts);
        EXPECT_EQ(warehouse("wartosc"), expected.value);
        EXPECT_EQ(warehouse("cenaJednostkowa", "KFA"), expected.unitPrice);
    }
    // The last case is still the current line: ten at 4.50 before, eight at 4.80 after.
    EXPECT_EQ(warehouse("wartoscPrzedKorekta"), 45);
    EXPECT_EQ(warehouse("wartoscPoKorekcie"), 38.4_dec);
    EXPECT_EQ(warehouse("cenaJednostkowaPrzedKorekta"), 4.5_dec);
    EXPECT_EQ(warehouse("cenaJednostkowaPoKorekcie"), 4.8_dec);
}

TEST_P(DocumentValues, OfAnOrdinaryLineRoundThePriceFirstAndIgnoreItsSnapshot) {
    const Fields snapshot{{"RABAT", 10}, {"ILOSC_RZ", 3}, {"CENA_RZ", 7}, {"STAWKA_RZ", 22}};
    // 19.99 less 10 per cent is 17.991, rounded to 17.99 before it is multiplied by 30. The _RZ
    // fields would change the result if this line were valued as a correction.
    standOn("OBROTYT", addDocument("FA ", 1, day(1), {}, {line(30, 19.99_dec, 22, snapshot)}));

    for (const char* symbol : {"FA ", "FA", "KPA"}) {
        EXPECT_EQ(warehouse("wartosc", symbol), 539.70_dec) << symbol;
        EXPECT_EQ(warehouse("cenaJednostkowa", symbol), 17.99_dec) << symbol;
    }
    EXPECT_EQ(of("FA", "wartoscDokumentuNetto"), 539.70_dec);
    // A number is no symbol, and the answer is 0. The unit price also needs a symbol, while
    // wartosc below does without one.
    EXPECT_EQ(warehouse("wartosc", 1), 0);
    EXPECT_EQ(warehouse("cenaJednostkowa"), 0);
    // With four places the price stays 17.991, and 30 of them make 539.73.
    eval("MagazynIMPP := 4");
    EXPECT_EQ(warehouse("wartosc"), 539.73_dec);
}

TEST_P(DocumentValues, OfACorrectionUseTheRatesOfTheCorrectedDocument) {
    addYears({2010});
    addDocument("FA ", 1, {2010, 12, 1}, {}, {});
    // KFA takes the 22 per cent in force at the date of the invoice of 2010, which gives 122. KPA
    // names the same invoice but is taxed at 23.
    addDocument("KFA", 1, day(1), correcting("FA ", 1, 2010), {line(1, 100)});
    addDocument("KPA", 1, day(1), correcting("FA ", 1, 2010), {line(1, 100)});
    addDocument("KWZ", 1, day(1), correcting("WZ ", 1, 2010), {line(1, 100)});

    EXPECT_EQ(of("KFA", "wartoscDokumentuBrutto"), 122);
    EXPECT_EQ(of("KPA", "wartoscDokumentuBrutto"), 123);
    EXPECT_EQ(of("KWZ", "wartoscDokumentuBrutto"), 123);
}

TEST_P(DocumentValues, OfAMarginInvoiceTaxOnlyTheMargin) {
    const char* posting = "Księgowanie faktury marża";
    const Fields sold = line(2, 50, 22, {{"CENA_ZAK", 100}, {"RABAT", 10}});
    addDocument("FA ", 1, day(1), {{"FAKTURAT", "towary używane"}, {"WALUTA", "EUR"}, {"KURS", 4.3_dec}}, {sold});
    addDocument("PA ", 1, day(1), {}, {sold});

    // Two at 50 less 10 per cent bring 90. The cost of 100 is 23.26 at the rate of 4.3, so two
    // cost 46.52, put untaxed in the seventh place, and the margin is 43.48.
    EXPECT_EQ(of("FA ", "wartoscDokumentuKwoty"), table({43.48_dec, 0, 0, 0, 0, 0, 46.52_dec}));
    // For posting the amounts are in zlotys: 90 x 4.3 = 387, less the cost of 200, leaves 187.
    EXPECT_EQ(of("FA ", "wartoscDokumentuKwoty", posting), table({187, 0, 0, 0, 0, 0, 200}));
    EXPECT_EQ(of("PA ", "wartoscDokumentuKwoty"), table({90}));
    // The posting text splits a receipt in the same way, and here the margin is a loss: 90 - 200 =
    // -110.
    EXPECT_EQ(of("PA ", "wartoscDokumentu", NIL, false, NIL, posting), table({-110, 0, 0, 0, 0, 0, 200}));
}

TEST_P(DocumentValues, CanBeLimitedToAnItemASchemeOrAFlatRate) {
    addRow("MAGAZYN", {{"MAGAZYN", "01"}, {"SCHEMATKS", "TOWARY"}, {"STAWKAR", 3}});
    addRow("TOWAR", ofItem({}));
    addRow("TOWAR", ofItem({{"INDEX", "AB"}, {"SCHEMATKS", "TOWARY2"}, {"STAWKAR", 8.5_dec}}));
    // Prices of 1, 10, 100 and 1000 make each sum tell which lines were counted. GONE has no item
    // record and warehouse 02 has no record either.
    addDocument("FA ", 1, day(1), {},
                {line(1, 1), line(1, 10, 22, {{"INDEX", "AB"}}), line(1, 100, 22, {{"INDEX", "GONE"}}),
                 line(1, 1000, 22, {{"MAGAZYN", "02"}})});
    const auto value = [&](const Value& scheme, const Value& flatRate) {
        return of("FA ", "wartoscDokumentu", NIL, NIL, NIL, NIL, scheme, NIL, NIL, flatRate);
    };

    // Until posting by schemes and the flat rate are switched on, both limits are ignored.
    EXPECT_EQ(value("TOWARY", 8.5_dec), 1111);
    EXPECT_EQ(of("FA ", "schematyKsiegowaniaDokumentu"), Array());
    eval("oFirma:KsiegujPrzyUzyciuSchematowKsiegowych := .T.");
    eval("Ryczalt := .T.");
    // An item without a scheme of its own, or without a record, takes the warehouse's: 1 + 100.
    // The flat rate of 3 is found in the same way.
    EXPECT_EQ(value("TOWARY", NIL), 101);
    EXPECT_EQ(value(NIL, 8.5_dec), 10);
    EXPECT_EQ(value(NIL, 3), 101);
    // An empty scheme and a rate of 0 choose the line for which neither item nor warehouse gives
    // one.
    EXPECT_EQ(value("", 0), 1000);

    // The range is kept after the call and limits those that follow until it is set again.
    warehouse("wartoscDokumentuUstawZakres", "01", "A");
    EXPECT_EQ(value(NIL, NIL), 1);
    // The list of schemes still covers the whole invoice, padded to 30 characters, with an empty
    // text for the line that has none.
    EXPECT_EQ(of("FA ", "schematyKsiegowaniaDokumentu"), (Array{padRight("TOWARY", 30), padRight("TOWARY2", 30), ""}));
    // A warehouse without an item does not mean the whole warehouse: nothing matches. A call
    // without arguments lifts the range.
    warehouse("wartoscDokumentuUstawZakres", "01");
    EXPECT_EQ(value(NIL, NIL), 0);
    warehouse("wartoscDokumentuUstawZakres");
    EXPECT_EQ(value(NIL, NIL), 1111);
}

TEST_P(DocumentValues, OfOrdersAndOffersFollowTheirHeaders) {
    const Fields key{{"SYMBOL", "ZO "}, {"NUMER", 1}};
    // The date of the order chooses the rates of 2010, 22 and 7 per cent, instead of 23 and 8.
    addRow("ZAMOWD", withDefaults({{"DATA_DOK", Date(2010, 6, 1)}}, key));
    addRow("ZAMOWT", withDefaults(line(2, 100, 22, {{"RABAT", 50}}), key));
    addRow("OFERTAD", withDefaults({{"DATA_DOK", day(1)}, {"CENA_BRT", true}}, key));
    addRow("OFERTAT", withDefaults(line(1, 100.01_dec), key));
    // The sums of the order and the offer below come out whole although this range is set.
    warehouse("wartoscDokumentuUstawZakres", "01", "A");

    EXPECT_EQ(of("ZO ", "wartoscZamowieniaKwoty"), table({100}));
    // With true the 100 is taken for a gross amount: 100 / 1.22 = 81.97.
    EXPECT_EQ(of("ZO ", "wartoscZamowieniaNetto", true), 81.97_dec);
    EXPECT_EQ(of("ZO ", "wartoscZamowieniaBrutto"), 122);
    EXPECT_EQ(of("ZO ", "wartoscZamowieniaNettoIBrutto"), (Array{100, 122}));
    EXPECT_EQ(of("ZO ", "wartoscZamowienia", true, false, NIL, table({0, 100})), table({0, 107}));
    // The offer's header says that its prices are gross, so VAT comes out of 100.01. Passing true
    // and false below adds it instead, which gives 123.01.
    EXPECT_EQ(of("ZO ", "wartoscOfertyNetto"), 81.31_dec);
    EXPECT_EQ(of("ZO ", "wartoscOfertyBrutto"), 100.01_dec);
    EXPECT_EQ(of("ZO ", "wartoscOferty", true, false), table({123.01_dec}));
    EXPECT_EQ(of("ZD ", "wartoscZamowieniaNettoIBrutto"), (Array{0, 0}));
}

TEST_P(DocumentValues, OfATemplateMayUseAContractorsPrices) {
    addRow("SZABLONF", {{"NAZWA_SZ", "Abonament"}, {"CENA_BRT", true}});
    addRow("SZABLONT", ofItem(line(2, 27, 7, {{"NAZWA_SZ", "Abonament"}})));
    addRow("TOWAR", ofItem({{"CENA2", 100}}));
    addRow("KLIENT", {{"NAZWA_SKR", "ALFA"}, {"PREF_CENA", 1}});

    // The two at 27 are gross: 54 / 1.08 = 50.
    EXPECT_EQ(warehouse("wartoscSzablonuNetto", "Abonament"), 50);
    EXPECT_EQ(warehouse("wartoscSzablonuBrutto", "Abonament"), 54);
    EXPECT_EQ(warehouse("wartoscSzablonuBrutto", "Inny"), 0);
    // Naming the contractor changes no price yet. VAT is added to the 54, which gives 58.32.
    EXPECT_EQ(warehouse("wartoscSzablonu", "Abonament", true, NIL, NIL, "ALFA"), 58.32_dec);
    eval("oUstawieniaFirmy:NOCWSZ := .T.");
    EXPECT_EQ(warehouse("wartoscSzablonu", "Abonament", NIL, NIL, NIL, " "), 54);
    // Once the setting is on, the item's CENA2 replaces the template's price: two at 100. The 216
    // below is this with 8 per cent added.
    EXPECT_EQ(warehouse("wartoscSzablonu", "Abonament", true, NIL, NIL, "ALFA"), 200);
    eval("CenyBrutto := .T.");
    EXPECT_EQ(warehouse("wartoscSzablonu", "Abonament", false, NIL, NIL, "ALFA"), 216);

    // A template has no transaction type, so the caller's record says whether a firm outside VAT adds it.
    eval("oFirma:vat := .F.");
    EXPECT_EQ(warehouse("wartoscSzablonuBrutto", "Abonament", false), 54);
    standOn("OBROTYD", {{"TYP_FAKT", 23}});
    EXPECT_EQ(warehouse("wartoscSzablonuBrutto", "Abonament", false), 58.32_dec);
}

}  // namespace
}  // namespace vostrel
