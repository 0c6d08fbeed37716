/*
 * Checks how document, invoice and receipt numbers are put together for print, for posting and for
 * sorting. The first tests pass every part as an argument, and the later ones let the messages
 * read the current header or follow its reference to a corrected document. The posting form also
 * depends on a firm setting, so a test that compares it sets that first.
 */
#include "platform/application/firm.hpp"
#include "platform/runtime/text.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

const Receiver warehouse("FunkcjeMagazynu");

TEST(NumberForms, TheMonthShowsOnlyInAMonthlySeries) {
    for (const char* number : {"pelenNumer", "numerZamowienia", "numerOferty", "numerDokumentu"}) {
        // Month 3 becomes "03", and month 0 drops out together with its slash.
        EXPECT_EQ(warehouse(number, 2024, "WZ ", 3, 12), "WZ 12/03/2024") << number;
        EXPECT_EQ(warehouse(number, 2024, "WZ ", 0, 12), "WZ 12/2024") << number;
    }
    EXPECT_EQ(warehouse("pelenNumer", 2024, NIL, 0, 7), " 7/2024");
    EXPECT_EQ(warehouse("uproszczonyNumer", 2024, 11, 12), "12/11/2024");
    // For KFA the invoice's own number, trimmed, replaces the composed one; for FA+ it is ignored
    // and number 5 is used.
    EXPECT_EQ(warehouse("numerDokumentu", 2024, "KFA", 0, 5, " 12/A "), "KFA 12/A");
    EXPECT_EQ(warehouse("numerDokumentu", 2024, "FA+", 0, 5, " 12/A "), "FA+ 5/2024");
}

TEST(NumberForms, AnInvoiceIsPostedAsTheFirmChooses) {
    struct Case {
        int setting;
        const char* symbol;
        bool withoutSymbol;
        const char* posted;
    };
    // Setting 1 puts a space after the symbol and 2 does not, while 0 and 3 leave the symbol out.
    // Under setting 1 the space stays even when the symbol is dropped, and the blank that ends the
    // number is kept in every form.
    for (const auto& [setting, symbol, withoutSymbol, posted] : {
             Case{0, "FA ", false, "12/24 "},
             Case{1, "FA ", false, "FA 12/24 "},
             Case{2, "FA ", false, "FA12/24 "},
             Case{3, "FA ", false, "12/24 "},
             Case{1, "FA ", true, " 12/24 "},
             Case{2, "FA ", true, "12/24 "},
             Case{1, "WZ ", false, " 12/24 "},
             Case{1, "FA+", false, "FA+ 12/24 "},
             // A symbol is whole: trimmed it is still one, and a part of one is none.
             Case{1, "FA", false, "FA 12/24 "},
             Case{1, "", false, " 12/24 "},
             Case{1, "A", false, " 12/24 "},
             Case{1, "KF", false, " 12/24 "},
         }) {
        oFirma().nSposobKsiegowaniaFakturyZMagazynu = setting;
        EXPECT_EQ(warehouse("numerFaktury", "12/24 ", symbol, withoutSymbol), posted) << setting << symbol;
    }
}

using PrintableNumbers = FirmTest;
ON_BOTH_STORAGES(PrintableNumbers);

TEST_P(PrintableNumbers, ComeFromTheCurrentHeader) {
    standOn("OBROTYD",
            {{"SYMBOL", "KFA"}, {"NUMER", 1}, {"FAKTURA", " 12/2024"}, {"KSYMBOL", "FA "}, {"KSEF_REF", "R-1"}});
    EXPECT_EQ(warehouse("numerDokumentu"), "KFA 12/2024");
    EXPECT_EQ(warehouse("numerDokumentuDoSortowania"), "KFA 12/2024");
    // The header names a corrected symbol but no number, which prints as a question mark.
    EXPECT_EQ(warehouse("numerDokumentuKorekta"), "FA ?");
    EXPECT_EQ(warehouse("numerFakturyKSeF"), padRight("R-1", 36));
    EXPECT_EQ(warehouse("numerFakturyKSeF", " R-2"), " R-2");

    standOn("OBROTYD",
            {{"SYMBOL", "KWZ"}, {"NUMER", 5}, {"KROK", 2023}, {"KSYMBOL", "WZ "}, {"KMIESIAC", 4}, {"KNUMER", 3}});
    EXPECT_EQ(warehouse("numerDokumentu"), "KWZ 5/2024");
    EXPECT_EQ(warehouse("numerDokumentu", NIL, NIL, 2), "KWZ 5/02/2024");
    // Year first and zeros in front make text order agree with number order: 5 becomes 00005, and
    // a missing month 00.
    EXPECT_EQ(warehouse("numerDokumentuDoSortowania"), "KWZ 2024/00/00005");
    EXPECT_EQ(warehouse("numerDokumentuKorekta"), "WZ 3/04/2023");
}

TEST_P(PrintableNumbers, TheCorrectedInvoiceIsFoundInItsOwnYear) {
    oFirma().nSposobKsiegowaniaFakturyZMagazynu = 1;
    const Date issued(2023, 12, 30);
    // The stored number keeps the full 45 characters of its field, so the expected text is padded
    // before comparing.
    const std::string posted = "FA " + padRight("7/2023", 45);
    addRow("OBROTYD", {{"SYMBOL", "FA "}, {"NUMER", 7}, {"FAKTURA", "7/2023"}, {"DATA_FAKT", issued}}, 2023);

    standOn("OBROTYD", {{"SYMBOL", "KFA"}, {"NUMER", 1}, {"KROK", 2023}, {"KSYMBOL", "FA "}, {"KNUMER", 7}});
    EXPECT_EQ(warehouse("numerFakturyKorygowanej"), posted);
    EXPECT_EQ(warehouse("dataFakturyKorygowanej"), issued);

    // Standing on a line works as well: its symbol and number lead to the header, and that to the
    // corrected invoice.
    standOn("OBROTYT", {{"SYMBOL", "KFA"}, {"NUMER", 1}});
    EXPECT_EQ(warehouse("dataFakturyKorygowanej"), issued);

    // This invoice shares symbol and number with the corrected one but belongs to 2024, so a
    // search that ignored KROK could find it. It corrects nothing itself, hence the empty answers
    // when no key is given.
    standOn("OBROTYD", {{"SYMBOL", "FA "}, {"NUMER", 7}, {"FAKTURA", "7/2024"}});
    const ExpectAreaKept kept;
    EXPECT_EQ(warehouse("numerFakturyKorygowanej", 2024, "KFA", 0, 1), posted);
    EXPECT_EQ(warehouse("numerFakturyKorygowanej", 2024, "KFA", 0, 2), "");
    EXPECT_EQ(warehouse("numerFakturyKorygowanej"), "");
    EXPECT_EQ(warehouse("dataFakturyKorygowanej"), Date());
}

TEST_P(PrintableNumbers, AReceiptThatRefersToNoneAnswersForItself) {
    const Date issued(2024, 3, 5);
    const Date sold(2024, 3, 1);
    const RowView header = standOn("OBROTYD", {{"FAKTURA", "9/P"}, {"DATA_FAKT", issued}});
    const auto receipt = [] { return Array{warehouse("numerParagonu"), warehouse("dataParagonu")}; };
    EXPECT_EQ(Value(receipt()), (Array{"", Date()}));

    header.set("LPARA", true);
    // Once LPARA is set and no receipt is named, the document's own number and date are used, the
    // number at full field width.
    EXPECT_EQ(Value(receipt()), (Array{padRight("9/P", 45), issued}));

    header.set({{"PARAGON", "  17"}, {"DATA_PARA", sold}});
    EXPECT_EQ(Value(receipt()), (Array{"17", sold}));
    EXPECT_EQ(warehouse("numerParagonu", " 18 "), "18");
    // An empty date passed in still replaces DATA_PARA, so the answer falls back to the date of
    // issue and not to the date sold.
    EXPECT_EQ(warehouse("dataParagonu", Date()), issued);
}

}  // namespace
}  // namespace vostrel
