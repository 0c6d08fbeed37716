/*
 * Checks what the warehouse messages answer for a printed document: captions, icons, flags,
 * amounts and codes. Apart from the invoice caption, which follows program variables, each test
 * writes rows and then sends messages to the shared receiver. Without a key the answer comes from
 * the row last stood on, so the order of the standOn calls matters; a key of year, symbol, month
 * and number picks a document instead.
 */
#include "platform/application/firm.hpp"
#include "platform/application/variables.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/text.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

const Receiver warehouse("FunkcjeMagazynu");

TEST(InvoiceCaption, FollowsThePrintModeAndTheCopies) {
    EXPECT_EQ(warehouse("oryginalKopia"), "Oryginał/Kopia");
    struct Case {
        const char* mode;
        int copies;
        const char* caption;
        int copiesAfter;
    };
    for (const auto& [mode, copies, caption, copiesAfter] : {
             Case{"1", 0, "Oryginał/Kopia", 1},
             Case{"1", 2, "Oryginał", 2},
             Case{"2", 0, "Oryginał", 0},
             Case{"3", 2, "Kopia", 2},
             Case{"4", 1, "", 1},
             Case{"9", 1, "Oryginał/Kopia", 1},
             Case{"'3'", 1, "Oryginał/Kopia", 1},
         }) {
        // The mode is pasted into the evaluated source, so 3 arrives as a number and '3' as text.
        // The text, like the unknown 9, falls back to "Oryginał/Kopia".
        eval(std::string("MagDrukUstawieniaBiezace:DrukowanaFakturaOryginalKopia := ") + mode);
        eval("nKopie := " + std::to_string(copies));
        // The count goes in by reference and is read again after the call: mode 1 raises 0 copies
        // to 1, while mode 2 leaves 0 alone.
        EXPECT_EQ(eval("{FunkcjeMagazynu():oryginalKopia(@nKopie), nKopie}"), (Array{caption, copiesAfter})) << mode;
    }
}

using PrintAttributes = FirmTest;
ON_BOTH_STORAGES(PrintAttributes);

TEST_P(PrintAttributes, EachKindOfDocumentOverridesThoseBeforeIt) {
    const RowView header = standOn("OBROTYD", {{"SYMBOL", "FA "}, {"ZREALIZ", true}});
    EXPECT_EQ(warehouse("typDokumentu"), "FA");
    // The changes add up, since no field is put back: LFISK must win over an LPARA that is still
    // true, and LFAKT over both. Reordering the cases changes the captions.
    for (const auto& [change, caption] : std::vector<std::pair<FieldValue, const char*>>{
             {{"LFAKT_SF", true}, "SF"},
             {{"LPARA", true}, "PA"},
             {{"LFISK", true}, "PF"},
             {{"LFAKT", true}, "FA"},
             {{"SYMBOL", "WZ "}, "WZ-"},
             {{"ZREALIZ", false}, "WZ"},
             {{"FAKTURAT", "towary używane"}, "WZ Marża"},
         }) {
        header.set({change});
        EXPECT_EQ(warehouse("typDokumentu"), caption) << change.field;
    }
    // These rely on the row as the loop left it, with LFAKT_SF still true and FAKTURAT still
    // "towary używane".
    EXPECT_EQ(warehouse("fakturaMarza"), true);
    EXPECT_EQ(warehouse("samofakturowanie"), true);
    EXPECT_EQ(warehouse("korekta"), false);
    EXPECT_EQ(warehouse("korekta", "KFA"), true);
}

TEST_P(PrintAttributes, EachIconOverridesThoseBeforeIt) {
    const RowView header = standOn("OBROTYD", {{"KSEF_TYP", "BFK"}});
    EXPECT_EQ(warehouse("ikona"), IkonaBrak());
    header.set("ZALACZNIK", true);
    EXPECT_EQ(warehouse("ikona"), IkonaZalacznika());
    header.set("KSEF_TYP", "OFF");
    // The attachment is still set here, and OFF is still set when KSEF_REF arrives, so each check
    // proves a precedence.
    EXPECT_EQ(warehouse("ikona"), IkonaKSeFOffline());
    header.set("KSEF_REF", "R-1");
    EXPECT_EQ(warehouse("ikona"), IkonaKSeF());
}

TEST_P(PrintAttributes, OnlyAFarmersInvoiceFeedsThePromotionFund) {
    for (const char* symbol : {"FA ", "RR "}) {
        addRow("OBROTYT", {{"SYMBOL", symbol}, {"NUMER", 1}, {"ILOSC", 2}, {"CENA", 1225}, {"STAWKAVAT", 22}});
        standOn("OBROTYD", {{"SYMBOL", symbol}, {"NUMER", 1}, {"DATA_DOK", Date(2024, 3, 1)}});
    }
    const ExpectAreaKept kept;

    EXPECT_EQ(warehouse("funduszPromocji"), 2);
    // The line is worth 2 × 1225 = 2450, and one percent of it, 24.5, is rounded to 25. Taking VAT
    // out first would give about 20.
    EXPECT_EQ(warehouse("funduszPromocji", 2024, "RR ", 0, 1, 0.01_dec), 25);
    EXPECT_EQ(warehouse("funduszPromocji", 2024, "FA ", 0, 1, 0.01_dec), 0);
}

TEST_P(PrintAttributes, DiscountsCanBeLimitedToDocumentsThatHaveOne) {
    addRow("OBROTYT", {{"SYMBOL", "FA "}, {"NUMER", 1}}, 2023);
    addRow("OBROTYT", {{"SYMBOL", "FA "}, {"NUMER", 1}, {"RABAT", 5}}, 2023);
    for (const char* symbol : {"KFA", "FA "}) {
        addRow("OBROTYT", {{"SYMBOL", symbol}, {"NUMER", 1}});
        standOn("OBROTYD", {{"SYMBOL", symbol}, {"NUMER", 1}, {"KROK", 2023}, {"KSYMBOL", "FA "}, {"KNUMER", 1}});
    }
    const ExpectAreaKept kept;
    const auto printed = [](auto... key) { return warehouse("drukujInformacjeORabacie", key...).logical(); };

    oFirma().drukujRabat = true;
    oFirma().drukujRabatNiezerowy = Setting("T");
    // The text "T" does not count as a true setting, so the discount is printed although this
    // invoice has none.
    EXPECT_TRUE(printed());

    oFirma().drukujRabatNiezerowy = Setting(true);
    // With a real true the lines are searched. FA 1 of 2024 has no discount, while FA 1 of 2023
    // has one on its second line.
    EXPECT_FALSE(printed());
    EXPECT_TRUE(printed(2023));
    // The correction has no discount of its own; the one found is that of the 2023 invoice it
    // names.
    EXPECT_TRUE(printed(2024, "KFA"));
    EXPECT_FALSE(printed(2024, "KFA", 0, 2));

    oFirma().drukujRabat = false;
    EXPECT_FALSE(printed(2023));
}

TEST_P(PrintAttributes, MarkingCodesComeFromTheLineOrElseItsGoods) {
    addRow("TOWAR", {{"MAGAZYN", "02"}, {"INDEX", "WINO"}, {"GTU", 3}});
    addRow("TOWAR", {{"MAGAZYN", "01"}, {"INDEX", "WINO"}, {"GTU", 1}});
    addRow("TOWAR", {{"MAGAZYN", "01"}, {"INDEX", "SOK"}});
    // A code on the line wins, and 0 falls back to the goods of the same warehouse, so WINO gives
    // 12 and then 1, not the 3 of warehouse "02". The second 12 is not repeated, and SOK without a
    // code and the unknown BRAK add nothing.
    for (const auto& [index, code] : {std::pair{"WINO", 12}, {"WINO", 0}, {"SOK", 12}, {"SOK", 0}, {"BRAK", 0}})
        standOn("OBROTYT", {{"SYMBOL", "FA "}, {"NUMER", 1}, {"MAGAZYN", "01"}, {"INDEX", index}, {"GTU", code}});
    const ExpectAreaKept kept;

    EXPECT_EQ(warehouse("GTU"), (Array{"GTU_12", "GTU_01"}));
    EXPECT_EQ(warehouse("GTU", 2024, "FA ", 0, 2), Array());
}

TEST_P(PrintAttributes, AnUnknownRepresentativeIsShownByCode) {
    addRow("PRZEDHAN", {{"PRZED_HAND", "AN"}, {"NAZWISKO", " Nowak"}, {"IMIE", "Anna"}});
    standOn("OBROTYD", {{"PRZED_HAND", "AN"}});
    EXPECT_EQ(warehouse("przedstawicielHandlowy"), "Nowak Anna");
    EXPECT_EQ(warehouse("przedstawicielHandlowy", "JK "), "JK ");
}

TEST_P(PrintAttributes, AFinalInvoiceHasALineOfTheAdvanceGoods) {
    addRow("OBROTYT", {{"SYMBOL", "FA "}, {"NUMER", 2}, {"MAGAZYN", "02"}, {"INDEX", "ZAL"}});
    addRow("OBROTYT", {{"SYMBOL", "FA "}, {"NUMER", 1}, {"MAGAZYN", "01"}, {"INDEX", "INNY"}});
    for (const char* symbol : {"FZ ", "FA "})
        standOn("OBROTYT", {{"SYMBOL", symbol}, {"NUMER", 1}, {"MAGAZYN", "01"}, {"INDEX", "ZAL"}});
    const ExpectAreaKept kept;
    EXPECT_EQ(warehouse("fakturaKoncowa"), false);

    // Until this class exists the message answers false, so the check above has to come before the
    // definition.
    Module application;
    application.defineClass("KartotekaTowarowSpecjalnych", [](ClassBuilder& c) {
        c.method("pobierz", [](Arguments arguments) {
            EXPECT_THAT(arguments, ::testing::ElementsAre(Value("Zaliczka"), Value(false)));
            return Array{"01 ", padRight("ZAL", 30)};
        });
    });
    EXPECT_EQ(warehouse("fakturaKoncowa"), true);
    // Invoice 2 has the right index in the wrong warehouse; both must match.
    EXPECT_EQ(warehouse("fakturaKoncowa", 2024, "FA ", 0, 2), false);
    EXPECT_EQ(warehouse("fakturaKoncowa", 2024, "FZ "), false);
}

TEST_P(PrintAttributes, ASimplifiedInvoiceMeetsEveryCondition) {
    const Fields simplified{
        {"SYMBOL", "PA "},  {"LPARA", true}, {"LFISK", true}, {"NIP", "1111111111"}, {"DATA_FAKT", Date(2024, 3, 1)},
        {"WARTOSC_F", 450}, {"TYP_FAKT", 0}};
    const RowView header = standOn("OBROTYD", simplified);
    EXPECT_EQ(warehouse("fakturaUproszczona"), true);
    EXPECT_EQ(warehouse("fakturaUproszczona", 2023), false);

    for (const FieldValue& flaw : Fields{{"LPARA", false},
                                         {"LFISK", false},
                                         {"NIP", ""},
                                         {"DATA_FAKT", Date()},
                                         {"WARTOSC_F", 450.01_dec},
                                         {"TYP_FAKT", 11}}) {
        // Restoring every field first leaves one flaw at a time. The limit of 450 is inclusive:
        // 450 passes and 450.01 does not.
        header.set(simplified);
        header.set({flaw});
        EXPECT_EQ(warehouse("fakturaUproszczona"), false) << flaw.field;
    }
}

}  // namespace
}  // namespace vostrel
