/*
 * Runs XQL queries on a firm kept in files and on one kept in an SQL database, and expects the
 * same rows from both except where a test branches on onSql(). A query's text has numbered
 * placeholders for its values, and the query is walked row by row through a RowView. Because a
 * query works in the caller's selected area, several tests hold an ExpectAreaKept while queries
 * are nested, closed or broken off by an error.
 */
#include "platform/morwal/texts.hpp"
#include "platform/runtime/text.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Queries : public FirmTest {
protected:
    // The year goes both into the entry's date and into the choice of the year it is stored under.
    static int addEntry(const char* contractor, const char* number, int year = 2024) {
        return addRow("WPISY", {{"NAZWA_SKR", contractor}, {"NUMER_DOK", number}, {"DATA", Date(year, 3, 1)}}, year);
    }

    static std::vector<std::string> numbersIn(const Query& query) {
        std::vector<std::string> numbers;
        for (const RowView& row : query)
            numbers.push_back(row.trimmed("NUMER_DOK"));
        return numbers;
    }

    static constexpr const char* ofContractor = "FROM WPISY WHERE ROK={1} AND NAZWA_SKR={2}";
};
ON_BOTH_STORAGES(Queries);

TEST_P(Queries, CompareTextsWithoutTrailingBlanksOnly) {
    addEntry("Żak", "1");
    addEntry(" Żak", "2");
    addEntry("ŻAK", "3");
    addEntry("Żak", "4");
    addEntry("Żak", "5", 2023);
    addEntry("Żakowski", "6");

    EXPECT_THAT(numbersIn(XQL(ofContractor, 2024, "Żak   ")), ElementsAre("1", "4"));
    EXPECT_THAT(numbersIn(XQL(ofContractor, 2023, "Żak")), ElementsAre("5"));
    // A year without data gives an empty query and no error. The sign added below must not be
    // dropped either, or the text would match "Żak".
    EXPECT_FALSE(XQL(ofContractor, 2019, "Żak"));
    EXPECT_FALSE(XQL(ofContractor, 2024, "Żak☃"));
}

TEST_P(Queries, WithoutAYearReachTheCurrentFolderOrTheWholeDatabase) {
    addEntry("A", "old", 2023);
    addEntry("A", "new");
    const char* text = "FROM WPISY WHERE NAZWA_SKR={1}";

    // Without ROK, files offer just the current year's folder and one entry, while the database
    // keeps the years together and finds both.
    EXPECT_EQ(numbersIn(XQL(text, "A")).size(), onSql() ? 2U : 1U);
    EXPECT_EQ(call("XQLISKNOWN", text), onSql());
    EXPECT_EQ(call("XQLISKNOWN", ofContractor), true);
}

TEST_P(Queries, FindCandidatesByTheirDigits) {
    addEntry("A", "FV 12/2024");
    addEntry("A", "13/2024");
    addEntry("B", "12/2024");
    // With IMPORTANT_SIGN the digits decide: "12-2024" and "FV 12/2024" both come to 122024,
    // "13/2024" to 132024. B's entry has the right digits but fails on the contractor.
    EXPECT_THAT(numbersIn(XQL(ofContractor + std::string(" AND NUMER_DOK={3} IMPORTANT_SIGN"), 2024, "A", "12-2024")),
                ElementsAre("FV 12/2024"));
}

TEST_P(Queries, SkipAndRepeatNoRowThatChangesUnderWay) {
    for (const char* number : {"1", "2", "3", "4"})
        addEntry("A", number);

    std::vector<std::string> seen;
    // Each round takes a row out of the condition and adds one that meets it. The rows to visit
    // must be settled at the start: a live walk could skip a row, or never end because of the
    // added ones.
    for (const RowView& row : XQL(ofContractor, 2024, "A")) {
        if (seen.size() % 2 == 0)
            USUNREKORD(row);
        else
            row.set("NAZWA_SKR", "B");
        // Read after the deletion, so a deleted row has to stay readable until the walk moves on.
        seen.push_back(row.trimmed("NUMER_DOK"));
        addEntry("A", "later");
    }
    EXPECT_THAT(seen, ElementsAre("1", "2", "3", "4"));
    EXPECT_THAT(numbersIn(XQL(ofContractor, 2024, "B")), ElementsAre("2", "4"));
    EXPECT_THAT(numbersIn(XQL(ofContractor, 2024, "A")), ElementsAre("later", "later", "later", "later"));
}

TEST_P(Queries, NestAndGiveTheCallersAreaBackAlsoAfterAnError) {
    addEntry("A", "1");
    const RowView caller = standOn("KLIENT", {{"NAZWA_SKR", "A"}});
    const ExpectAreaKept kept;

    const auto error = errorOf([] {
        Query outer = XQL(ofContractor, 2024, "A");
        // This inner query ends with the statement, while outer is still open. The current row
        // must then be outer's again, where the change shows.
        XQL(ofContractor, 2024, "A")->set("NUMER_DOK", "changed");
        EXPECT_EQ(currentRow().trimmed("NUMER_DOK"), "changed");
        // The new query is opened before the assignment closes the old one, so closing the old
        // must not take the area from the new.
        outer = XQL("FROM KLIENT");
        EXPECT_EQ(currentRow(), *outer);
        // Throws while outer is open; unwinding has to close it and give the caller's area back.
        outer->text("NIE_MA");
    });
    EXPECT_EQ(error, "the table KLIENT has no field NIE_MA");
}

TEST_P(Queries, AreWalkedByTheHostThroughThePairedFunctions) {
    const int first = addEntry("A", "1");
    const int second = addEntry("A", "2");
    const ExpectAreaKept kept;

    // A query that finds nothing leaves nothing to close: after the single XQLCLOSE below, a
    // second one reports that no query is open.
    EXPECT_EQ(call("XQL", ofContractor, 2024, "B"), false);
    ASSERT_EQ(call("XQL", ofContractor, 2024, "A"), true);
    Array walked;
    // XQL opens the query but does not consume a row: the first XQLNEXT steps onto the first
    // entry.
    while (call("XQLNEXT") == true)
        walked.add(call("XQLRECNO"));
    call("XQLCLOSE");

    EXPECT_EQ(Value(walked), (Array{first, second}));
    EXPECT_EQ(errorOf([] { call("XQLCLOSE"); }), "no query is open");
}

TEST_P(Queries, CannotBeChangedByAValueOrATableName) {
    // This value has a quote, a condition and a placeholder of its own. It must be compared as
    // plain text and so find just the entry that bears it.
    const char* sly = "x' OR '{1}'='{1}";
    addEntry("A", "1");
    addEntry(sly, "2");

    EXPECT_THAT(numbersIn(XQL(ofContractor, 2024, sly)), ElementsAre("2"));
    EXPECT_THAT(numbersIn(XQL(XQLPARSE("FROM WPISY WHERE NAZWA_SKR={1} AND DATA={2}", sly, Date(2024, 3, 1)))),
                ElementsAre("2"));
    for (const char* text : {"FROM ../WPISY", "FROM WPISY; DROP TABLE WPISY", "FROM WPISY WHERE UID={0}",
                             "FROM WPISY WHERE UID='", "FROM WPISY WHERE UID={1} OR 1=1"})
        EXPECT_THAT(errorOf([&] { (void)XQL(text, "A"); }), HasSubstr("cannot be read"));
    // A value that was not passed is an error, not a blank to compare with.
    EXPECT_EQ(errorOf([] { (void)XQL(ofContractor, 2024); }), "the query on WPISY has no value for NAZWA_SKR");
}

TEST_P(Queries, ReadEveryValueThatWasWrittenIntoThem) {
    addRow("KURS", {{"WALUTA", "EUR"}, {"KURS", -4.5_dec}});
    addRow("KURS", {{"WALUTA", "IRR"}, {"KURS", 0.00001_dec}});
    const auto currencyAt = [](const Decimal& rate) {
        // XQLPARSE writes the values into the text, from which XQL reads them back. The sign, the
        // small fraction and NIL must survive this, NIL matching the DATA that was left unset.
        return XQL(XQLPARSE("FROM KURS WHERE KURS={1} AND DATA={2}", rate, NIL))->trimmed("WALUTA");
    };

    EXPECT_EQ(currencyAt(-4.5_dec), "EUR");
    EXPECT_EQ(currencyAt(0.00001_dec), "IRR");
}

TEST_P(Queries, GoToTheDatabaseOnlyWhereThereIsOne) {
    addEntry("A", "1");
    const auto count = [] { return call("XQL", "@SELECT COUNT(*) FROM WPISY WHERE ROK={1}", 2024); };
    if (onSql())
        EXPECT_EQ(count(), 1);
    else
        EXPECT_THAT(errorOf(count), HasSubstr("needs an SQL database"));
}

TEST_P(Queries, RunTheRulesSelectsAsTheyAreWritten) {
    const auto addDocument = [](int year, const char* symbol, int number, const char* invoice, int value, int paid) {
        addRow("OBROTYD",
               {{"SYMBOL", symbol},
                {"MIESIAC", number},
                {"NUMER", number},
                {"NAZWA_SKR", "A"},
                {"FAKTURA", invoice},
                {"WARTOSC_F", value},
                {"WARTOSC_Z", paid},
                {"DATA_DOK", Date(year, number, 10)},
                {"CENA_BRT", number == 2}},
               year);
    };
    // Of these five, the first query below may find F1 and F4. F2 is paid in full (50 of 50), F3
    // has another symbol and the fifth has no invoice number; F4 lies in 2023, within the years
    // asked for.
    addDocument(2024, "PZ ", 1, "F1", 100, 0);
    addDocument(2024, "PZ ", 2, "F2", 50, 50);
    addDocument(2024, "WZ ", 3, "F3", 10, 0);
    addDocument(2023, "KPZ", 4, "F4", 10, 0);
    addDocument(2024, "PZ ", 5, "", 10, 0);
    for (const auto& [number, price] : {std::pair{1, 7}, {2, 9}})
        addRow("OBROTYT", {{"SYMBOL", "PZ "},
                           {"MIESIAC", number},
                           {"NUMER", number},
                           {"MAGAZYN", "01"},
                           {"INDEX", "X"},
                           {"CENA", price},
                           {"NAZWA", "Śruba " + std::to_string(number)}});

    const char* liabilities =
        "#SELECT * FROM OBROTYD WHERE NAZWA_SKR={1} AND SYMBOL IN ('PZ ','KPZ', 'RR ', 'KRR') AND FAKTURA!='' AND "
        "STAN=0 AND WARTOSC_Z!=WARTOSC_F AND ROK>={2} AND ROK<={3} ORDER BY [ID]";
    const char* lastPurchase =
        "!SELECT TOP 1 OBROTYT.CENA, OBROTYD.CENA_BRT FROM OBROTYT JOIN OBROTYD ON OBROTYT.ROK = OBROTYD.ROK AND "
        "OBROTYT.MIESIAC = OBROTYD.MIESIAC AND OBROTYT.SYMBOL = OBROTYD.SYMBOL AND OBROTYT.NUMER = OBROTYD.NUMER "
        "WHERE OBROTYD.SYMBOL IN ('PZ ') AND OBROTYT.MAGAZYN={1} AND OBROTYT.[INDEX]={2} AND OBROTYD.NAZWA_SKR={3} "
        "ORDER BY OBROTYD.DATA_DOK DESC";
    const auto open = [&] {
        std::vector<std::string> invoices;
        for (const RowView& document : XQL(liabilities, "A", 2023, 2024))
            invoices.push_back(document.trimmed("FAKTURA"));
        const Query price = XQL(lastPurchase, "01 ", FILL("X", 30), FILL("A", 40));
        // Both documents match, and the later one wins: number 2 of 10 February costs 9, number 1
        // of 10 January costs 7. CENA_BRT is likewise set for number 2 alone.
        EXPECT_EQ(price->number("CENA"), 9);
        EXPECT_TRUE(price->logical("CENA_BRT"));
        EXPECT_EQ(XQL("#SELECT NAZWA FROM OBROTYT WHERE ID={1}", 2)->text("NAZWA"), "Śruba 2");
        // Five documents less the one of 2023. With @ the call returns the count itself, not
        // whether rows were found.
        EXPECT_EQ(call("XQL", "@SELECT COUNT(*) FROM OBROTYD WHERE ROK={1}", 2024), 4);
        return invoices;
    };
    const ExpectAreaKept kept;
    if (onSql())
        EXPECT_THAT(open(), ElementsAre("F1", "F4"));
    else
        EXPECT_THAT(errorOf([&] { open(); }), HasSubstr("needs an SQL database"));
}

}  // namespace
}  // namespace vostrel
