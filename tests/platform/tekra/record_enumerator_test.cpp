/*
 * Runs the rules' record enumerator and table context on a firm, once for each kind of storage. An
 * enumerator is given a key to seek, a SELECT or both, and perhaps a range of years; walk then
 * opens it, steps through its rows and closes it, returning the year and one field of each. The
 * same expectations hold on files and on SQL, except where the SELECT filters more than the key
 * does.
 */
#include "platform/morwal/texts.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

class Enumerator : public FirmTest {
protected:
    // The line goes to the year of its own date.
    static void addLine(const char* index, Date date, int quantity) {
        addRow("OBROTYT", {{"MAGAZYN", "01"}, {"INDEX", index}, {"DATA_DOK", date}, {"ILOSC", quantity}}, date.year());
    }

    /// The year and one field of each row.
    static Value walk(const Receiver& enumerator, const char* field) {
        // Closing the enumerator must bring back the work area selected before. Within the loop
        // selectArea(0) leaves the enumerator's area after each row, so the next step has to find
        // it again by itself.
        const ExpectAreaKept kept;
        Array rows;
        for (enumerator("Otworz"); enumerator("Nastepny") == true; selectArea(0))
            rows.add(Array{enumerator("Rok"), currentRow().number(field)});
        enumerator("Zamknij");
        return rows;
    }
};
ON_BOTH_STORAGES(Enumerator);

TEST_P(Enumerator, GivesAnItemsLinesNewestFirstThroughAllYears) {
    addLine("A", {2024, 5, 1}, 1);
    addLine("A", {2023, 9, 1}, 2);
    addLine("AB", {2024, 6, 1}, 3);
    addLine("A", {2024, 2, 1}, 4);
    addLine("A", {2024, 5, 1}, 5);
    standOn("KLIENT", Fields{});

    // This enumerator, given -1, goes from the newest line to the oldest; those below without a
    // third argument go forwards.
    const Receiver lines = Receiver("EnumeratorRekordow")("new", "OBROTYT", 2, -1.0_dec);
    // Both parts are padded to the width of their fields, so the key ends after A and does not
    // also match AB.
    lines.object().assign("seek", FILL("01", 3) + FILL("A", 30));
    // Two lines share 1 May 2024, and the one added later, 5, comes first.
    const Value newestFirst = Array{Array{2024, 5}, Array{2024, 1}, Array{2024, 4}, Array{2023, 2}};
    EXPECT_EQ(walk(lines, "ILOSC"), newestFirst);

    lines.object().assign("sql", XQLPARSE("SELECT * FROM OBROTYT WHERE MAGAZYN={1} AND [INDEX]={2} "
                                          "ORDER BY DATA_DOK DESC, ID DESC",
                                          "01 ", "A"));
    EXPECT_EQ(walk(lines, "ILOSC"), newestFirst);
    // The list has no ROK column, yet Rok must still give each row's year.
    lines.object().assign("sql",
                          XQLPARSE("SELECT ID, SYMBOL, MAGAZYN, [INDEX], DATA_DOK, ILOSC FROM OBROTYT WHERE "
                                   "MAGAZYN={1} AND [INDEX]={2} AND DATA_DOK>={3} ORDER BY DATA_DOK DESC, ID DESC",
                                   "01 ", "A", Date(2023, 1, 1)));
    EXPECT_EQ(walk(lines, "ILOSC"), newestFirst);

    // The SELECT itself sets no upper limit, so leaving out 2024 is up to the enumerator.
    lines.object().assign("doRoku", 2023);
    EXPECT_EQ(walk(lines, "ILOSC"), Array{Value(Array{2023, 2})});
}

TEST_P(Enumerator, WalksYearByYearWithinItsRange) {
    addYears({2021, 2022});
    // The rows are added out of order and 2022 gets none: the walk must sort the years and pass
    // over the empty one. DZIEN tells them apart, as 2023 gives 23.
    for (const int year : {2024, 2021, 2023})
        addRow("WPISY", {{"DZIEN", year % 100}}, year);

    const Receiver entries = Receiver("EnumeratorRekordow")("new", "WPISY");
    entries.object().assign("odRoku", 2022);
    EXPECT_EQ(walk(entries, "DZIEN"), (Array{Array{2023, 23}, Array{2024, 24}}));
}

TEST_P(Enumerator, TakesItsSelectOnSqlAndItsSeekOnFiles) {
    // For contractor A the SELECT keeps row 1, unpaid, and row 5, paid 4 of 10. It drops row 2,
    // whose kind is 0, and row 3, paid in full; row 4 belongs to B.
    const std::vector<std::tuple<int, const char*, int, int, int>> rows{{2023, "A", 1, 10, 0},
                                                                        {2024, "A", 0, 0, 0},
                                                                        {2024, "A", 2, 10, 10},
                                                                        {2024, "B", 1, 10, 0},
                                                                        {2024, "A", 1, 10, 4}};
    int number = 0;
    for (const auto& [year, contractor, kind, value, paid] : rows)
        addRow("DZIENNIK",
               {{"DZIEN", ++number},
                {"NAZWA_SKR", contractor},
                {"ROZL_TYP", kind},
                {"WARTOSC_R", value},
                {"WARTOSC_Z", paid}},
               year);

    const Receiver entries = Receiver("EnumeratorRekordow")("new", "DZIENNIK", 2);
    entries.object().assign("seek", "A");
    entries.object().assign("sql", XQLPARSE("SELECT * FROM [DZIENNIK] WHERE NAZWA_SKR={1} AND ROZL_TYP!=0 AND "
                                            "(WARTOSC_R != WARTOSC_Z OR WARTOSC_Z = 0) AND ROK>={2} AND ROK<={3} "
                                            "ORDER BY [ID]",
                                            "A", 2023, 2024));
    entries.object().assign("odRoku", 2023);
    entries.object().assign("doRoku", 2024);
    // On files every row of the contractor comes, and the rule itself leaves out what the SELECT would.
    const Value expected = onSql() ? Array{Array{2023, 1}, Array{2024, 5}}
                                   : Array{Array{2023, 1}, Array{2024, 2}, Array{2024, 3}, Array{2024, 5}};
    EXPECT_EQ(walk(entries, "DZIEN"), expected);
}

using TableContext = FirmTest;
ON_BOTH_STORAGES(TableContext);

TEST_P(TableContext, OpensTheRowOfAYear) {
    addRow("ROK", {{"ROK_KS", 2023}});
    addRow("ROK", {{"ROK_KS", 2024}});
    const Receiver context("KontekstZbioru");
    const ExpectAreaKept kept;

    // Nothing was opened here, so there is nothing to close, and the work area must be as before.
    EXPECT_EQ(context("otworz", "FIRMA", 1, 2024), false);
    ASSERT_EQ(context("otworz", "ROK", 1, 2024), true);
    EXPECT_EQ(currentRow().integer("ROK_KS"), 2024);
    context("zamknij");
}

}  // namespace
}  // namespace vostrel
