/*
 * Checks the search for a document by the text of its number. Warehouse documents are sought both
 * by the invoice number in FAKTURA and by the key of symbol, number, month and year, and
 * accounting entries by NUMER_DOK. The helpers that add a row answer the pair of table and row
 * that a search should give, so a test compares lists of these pairs. The order within an answer
 * is checked too.
 */
#include "support/firm.hpp"

namespace vostrel {
namespace {

const Receiver funkcjeMagazynu("FunkcjeMagazynu");

class DocumentSearch : public FirmTest {
protected:
    /// Each answers the pair by which a search names the new row.
    static Value addDocument(const char* symbol, int month, int number, const char* invoice = "", int year = 2024) {
        // Without a month the key has month 0, and such a document is written as number and year,
        // as in FP 5/2024.
        const Fields fields{{"SYMBOL", symbol}, {"MIESIAC", month}, {"NUMER", number}, {"FAKTURA", invoice}};
        return Array{"OBROTYD", addRow("OBROTYD", fields, year)};
    }
    static Value addEntry(const char* table, const char* number, Date date = {}, int year = 2024) {
        return Array{table, addRow(table, {{"NUMER_DOK", number}, {"DATA", date}}, year)};
    }

    static Value documents(const std::string& number, const Value& symbols = NIL, const Value& mode = NIL) {
        return funkcjeMagazynu("wyszukajDokumentMagazynowy", number, symbols, mode);
    }
    static Value entries(const char* number, const Value& date = NIL, const Value& withoutPrefix = NIL) {
        return funkcjeMagazynu("wyszukajDokumentKsiegowy", number, date, withoutPrefix);
    }
};
ON_BOTH_STORAGES(DocumentSearch);

TEST_P(DocumentSearch, FindsInvoicesByTheirNumberWithOrWithoutASymbol) {
    const Value bare = addDocument("FA", 0, 1, "12/2024");
    const Value indented = addDocument("FZ", 0, 2, "    12/2024");
    const Value whole = addDocument("WZ", 0, 3, "FA 12/2024");
    // Four spaces before the number are accepted above, but the five here are not.
    addDocument("FA", 0, 4, "     12/2024");
    // FP is left out of the search by invoice number, though its key can be found.
    addDocument("FP", 0, 5, "12/2024");
    standOn("WPISY", Fields{});
    const ExpectAreaKept kept;

    EXPECT_EQ(documents("FA 12/2024   "), (Array{whole, indented, bare}));
    // The symbol is dropped in each of these forms, but none equals the stored FA 12/2024, so the
    // WZ document is not answered.
    for (const char* number : {" 12/2024", "KFZ12/2024", "FA+ 12/2024"})
        EXPECT_EQ(documents(number), (Array{indented, bare})) << number;
    // The list of symbols is divided by bars and limits the answer to the WZ document.
    EXPECT_EQ(documents("FA 12/2024", "WZ |WZ+"), Array{whole});
    EXPECT_EQ(documents("PA 12/2024"), Array());
}

TEST_P(DocumentSearch, FindsADocumentByItsKey) {
    const Value monthly = addDocument("WZ", 3, 7);
    const Value yearly = addDocument("FP", 0, 5);

    // Leading zeros, spaces around the number and month, and text after the year make no
    // difference.
    for (const char* number : {"WZ 7/03/2024   ", "WZ 7/3/2024", "WZ  7 / 3 /2024 x/y"})
        EXPECT_EQ(documents(number), Array{monthly}) << number;
    EXPECT_EQ(documents("FP 5/2024 x"), Array{yearly});
    EXPECT_EQ(documents("WZ 7/03/2024", "PZ |WZ "), Array{monthly});
    // Mode 1 answers the key instead of the row: table, year, symbol, month and number. WZ+ in the
    // list lets WZ through as well.
    EXPECT_EQ(documents("WZ 7/03/2024", "PZ |WZ+", 1), (Array{Array{"OBROTYD", 2024, "WZ ", 3, 7}}));
    EXPECT_EQ(documents("WZ 7/03/2024", "PZ "), Array());
}

TEST_P(DocumentSearch, FindsNothingByATextThatIsNoNumber) {
    addDocument("WZ", 3, 7);

    // Each text misses the form by one detail. WZ 7/2024 is well formed but asks for month 0,
    // while the document is in month 3.
    for (const char* number : {"", "  ", "FA ", "WZ7/03/2024", "WZ 7", "WZ 7/ab/2024", "WZ 7/2024", "WZ 7/3/ 2024",
                               "WZ 7/3/2024/1", "WZ 7.5/3/2024", "WZ 7/3/20240000000", "WZ 7/3/-1", "WZ漢字 7/3/2024"})
        EXPECT_EQ(documents(number, NIL, 1), Array()) << number;
    // Sixty digits are more than any integer type holds, and the answer is still an empty list.
    EXPECT_EQ(documents("WZ " + std::string(60, '7') + "/3/2024"), Array());
}

TEST_P(DocumentSearch, AnswersADocumentOnceWhenItsInvoiceNumberIsItsKey) {
    // The document matches twice, by its invoice number 12/2024 and by its key of number 12 and
    // month 0.
    const Value invoice = addDocument("FA", 0, 12, "12/2024");

    EXPECT_EQ(documents("FA 12/2024"), Array{invoice});
    EXPECT_EQ(documents("FA 12/2024", "", 1), (Array{Array{"OBROTYD", 2024, "FA ", 0, 12}}));
}

TEST_P(DocumentSearch, NeverAnswersARecordNumberOfAnotherYearsFile) {
    addDocument("PZ", 0, 1);
    const Value lastYears = addDocument("WZ", 12, 9, "", 2023);

    // On files each year has its own table, where the same record number means another document,
    // so nothing is answered. On SQL the row itself can be named.
    EXPECT_EQ(documents("WZ 9/12/2023"), onSql() ? Array{lastYears} : Array());
    // The key holds the year and so serves on both storages.
    EXPECT_EQ(documents("WZ 9/12/2023", NIL, 1), (Array{Array{"OBROTYD", 2023, "WZ ", 12, 9}}));
}

TEST_P(DocumentSearch, FindsThisYearsEntriesAndTriesPrefixesOnlyWhenThereAreNone) {
    const Date march(2024, 3, 1);
    const Date april(2024, 4, 1);
    const Value entered = addEntry("WPISY", "12/2024", march);
    const Value posted = addEntry("DZIENNIK", "12/2024", {2024, 2, 1});
    const Value correction = addEntry("DZIENNIK", "KFW 12/2024", april);
    const Value spaced = addEntry("DZIENNIK", "FA 12/2024", april);
    const Value joined = addEntry("WPISY", "FA12/2024", april);
    addEntry("WPISY", "12/2024", march, 2023);
    addEntry("WPISY", "FA FA 12/2024", april);

    // DZIENNIK comes before WPISY, whichever was added first, and the entry of 2023 stays out.
    EXPECT_EQ(entries("12/2024"), (Array{posted, entered}));
    // An empty date does not limit the search, just like NIL.
    EXPECT_EQ(entries("12/2024  ", Date()), (Array{posted, entered}));
    EXPECT_EQ(entries("12/2024", march), Array{entered});
    // No entry of April has the bare number, so those with one prefix, joined or spaced, are
    // answered. FA FA 12/2024 has two and is passed over.
    EXPECT_EQ(entries("12/2024", april), (Array{joined, spaced, correction}));
    // The last argument turns the attempt with prefixes off.
    EXPECT_EQ(entries("12/2024", april, true), Array());
}

}  // namespace
}  // namespace vostrel
