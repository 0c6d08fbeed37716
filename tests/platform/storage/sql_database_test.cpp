/*
 * Tests the SQL storage on real SQLite files in a temporary folder. SqlStorage keeps one database
 * open, while short-lived second connections play another program that changes rows and columns
 * behind its back. SqlWorkstations opens the database anew for each use and starts child processes
 * that write at once, are killed while holding a lock, or run into a limit on file size. Both work
 * on the table POZYCJE defined here and reach its rows through a cursor wrapped in a RowView.
 */
#include "platform/storage/sql/sql_database.hpp"

#include <sys/resource.h>

#include <csignal>
#include <deque>
#include <filesystem>

#include "platform/runtime/files.hpp"
#include "platform/runtime/row.hpp"
#include "platform/storage/sql/connection.hpp"
#include "platform/storage/sql/digit_tally.hpp"
#include "support/child_process.hpp"
#include "support/messages.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Values = std::vector<Value>;

// The widths and decimals show in the expected values: SYMBOL has 4 characters, so PZ is read back
// with two blanks after it, and KWOTA has 2 decimals, so 2.5 is read as 2.50. The second key
// compares INDEX by its digits alone.
const std::vector<TableDefinition> definitions{{"POZYCJE",
                                                TableDefinition::Scope::perYear,
                                                Layout({{"SYMBOL", FieldType::text, 4},
                                                        {"INDEX", FieldType::text, 12},
                                                        {"KWOTA", FieldType::number, 30, 2},
                                                        {"DATA", FieldType::date, 8},
                                                        {"BRUTTO", FieldType::logical, 1},
                                                        {"UWAGI", FieldType::memo, 10}}),
                                                {{{"SYMBOL", "INDEX"}}, {.fields = {"INDEX"}, .byDigits = true}}}};

// Takes over the cursor and reads the field from its current row to the end. A search without a
// match gives a null cursor, which the tests check directly instead of passing it here.
Values column(std::unique_ptr<Cursor> cursor, std::string_view field) {
    Values values;
    for (const RowView row(std::move(cursor)); !row.atEnd(); row.cursor().skip())
        values.push_back(row.value(field));
    return values;
}

// The lock on the new record belongs to the caller: ignoring the result frees the record at once,
// keeping it in a variable holds the record.
Lock append(const RowView& row, const std::vector<FieldValue>& values) {
    return row.cursor().append(row.changes(values));
}

class SqlStorage : public ::testing::Test {
protected:
    SqlStorage() { database.createTables(definitions); }

    RowView open(std::optional<int> year = 2024) { return RowView(database.table(definitions[0], year)->open()); }
    // Returns the ID given to the new row; IDs start at 1 in each test, which is why the
    // expectations can name them outright.
    int add(const std::vector<FieldValue>& values, int year = 2024) {
        const RowView row = open(year);
        EXPECT_TRUE(append(row, values));
        return row.recordNumber();
    }
    // No year is given here, so rows of all years are searched.
    std::unique_ptr<Cursor> find(std::string_view field, const Value& value, bool byDigits = false) {
        return database.table(definitions[0], {})->find({{Condition{field, &value, byDigits}}});
    }
    std::unique_ptr<Cursor> select(std::string_view text, const Values& values = {}) {
        return database.select(text, values);
    }
    // The connection lives for this one call, so its changes are committed and its locks gone when
    // the test goes on.
    void anotherProgramRuns(const std::string& text) const { sql::Connection(path).execute(text); }

    // Members are destroyed in reverse order, so the database is closed before its folder is
    // removed.
    TemporaryFolder folder;
    std::string path = folder / "firma.sqlite";
    SqlDatabase database{path, definitions};
};

TEST_F(SqlStorage, KeepsValuesInTheFormsThatOtherProgramsExpect) {
    add({{"SYMBOL", "PZ  "}, {"KWOTA", 12.5_dec}, {"DATA", Date(2024, 1, 31)}, {"BRUTTO", true}});
    // A row of nothing but defaults shows what another program's insert leaves: empty texts and
    // zeros, not NULL.
    anotherProgramRuns("INSERT INTO POZYCJE DEFAULT VALUES");
    // Creating tables that exist already must leave their rows alone.
    database.createTables(definitions);

    // quote() puts text in quotes and leaves numbers bare, so the result also shows in which type
    // each value is stored.
    EXPECT_THAT(column(select("SELECT ID||quote(SYMBOL)||ROK||' '||quote(KWOTA)||quote(DATA)||BRUTTO||quote(UWAGI) "
                              "AS X FROM POZYCJE"),
                       "X"),
                ElementsAre("1'PZ'2024 12.5'2024-01-31'1''", "2''0 0''0''"));
}

TEST_F(SqlStorage, GivesBackEveryNumberExactly) {
    // Several of these exceed what a double can hold: 9007199254740993 is 2 to the power 53 plus 1
    // and would come back as 9007199254740992.
    for (const std::string digits : {"0.00", "0.07", "-1234567890123.45", "9999999999999.99", "9007199254740993.00",
                                     "-12345678901234567.89", "100000000000000000000.00", "100000000000000000001.00"}) {
        const Decimal number = *Decimal::parse(digits);
        const int id = add({{"KWOTA", number}});
        EXPECT_EQ(RowView(find("ID", id)).number("KWOTA").toString(), digits);
        EXPECT_THAT(column(find("KWOTA", number), "ID"), ElementsAre(id)) << digits;
    }
    // Only 0.07 and 9999999999999.99 lie between the bounds; 9007199254740993.00 is already about
    // 9e15.
    EXPECT_THAT(column(select("SELECT ID FROM POZYCJE WHERE KWOTA>{1} AND KWOTA<1e15", {0.069_dec}), "ID"),
                ElementsAre(2, 4));
    // The value sought is not rounded to the field's 2 decimals, or 0.071 would find the row with
    // 0.07.
    EXPECT_FALSE(find("KWOTA", 0.071_dec));
    // A number rounded as it was read is looked for by the digits it shows.
    EXPECT_THAT(column(find("KWOTA", *Decimal::parse("0.070000000000000000000000000000000001")), "ID"), ElementsAre(2));
}

TEST_F(SqlStorage, ReadsRowsThatAnotherProgramWrote) {
    anotherProgramRuns(
        "INSERT INTO POZYCJE (SYMBOL, KWOTA, DATA, BRUTTO) VALUES ('Żó      ', 0.1 + 0.2, '2024-01-31 10:00', 'T'),"
        "('Żó', ' 7.005', '', 0), (NULL, NULL, NULL, NULL), (12, 'dużo', '0000-00-00', -1)");

    // Both rows match although one was stored with six blanks and one with none, and both are
    // padded to 4 characters, not bytes.
    EXPECT_THAT(column(find("SYMBOL", "Żó "), "SYMBOL"), ElementsAre("Żó  ", "Żó  "));
    // The sum 0.1 + 0.2 is slightly more than 0.3 as a double and is read as 0.3; the text '
    // 7.005' loses its blank and is rounded up to 7.01.
    EXPECT_THAT(column(find("SYMBOL", "Żó"), "KWOTA"), ElementsAre(0.3_dec, 7.01_dec));
    // ROK was not given, so its default of 0 finds all four rows. A time after the date is
    // dropped, an empty text and 0000-00-00 are both the empty date, and NULL stays NIL.
    EXPECT_THAT(column(find("ROK", 0), "DATA"), ElementsAre(Date(2024, 1, 31), Date(), NIL, Date()));
    EXPECT_THAT(column(find("ROK", 0), "BRUTTO"), ElementsAre(true, false, NIL, true));
    // A search for blanks finds NULL as well, and below a search for false finds both 0 and NULL.
    EXPECT_THAT(column(find("SYMBOL", " "), "SYMBOL"), ElementsAre(NIL));
    EXPECT_THAT(column(find("BRUTTO", false), "ID"), ElementsAre(2, 3));
    // By digits, nr 1/2 and 12 are the same.
    EXPECT_THAT(column(find("SYMBOL", "nr 1/2", true), "ID"), ElementsAre(4));
    // The bad content does not hinder finding the row; only reading that field fails, and the
    // message gives file, field, table, ID and content.
    EXPECT_EQ(errorOf([&] { RowView(find("ID", 4)).value("KWOTA"); }),
              path + ": the field KWOTA of POZYCJE in the record with ID 4 holds no number: 'dużo'");
    anotherProgramRuns("UPDATE POZYCJE SET DATA='x' WHERE ID=4");
    EXPECT_EQ(errorOf([&] { RowView(find("ID", 4)).value("DATA"); }),
              path + ": the field DATA of POZYCJE in the record with ID 4 holds no date: 'x'");
    EXPECT_EQ(errorOf([&] { RowView(select("SELECT DATA, ID FROM POZYCJE WHERE ID=4")).value("DATA"); }),
              path + ": the field DATA of POZYCJE in the record with ID 4 holds no date: 'x'");
    anotherProgramRuns("UPDATE POZYCJE SET KWOTA=1e300 WHERE ID=3");
    EXPECT_EQ(errorOf([&] { RowView(find("ID", 3)).value("KWOTA"); }),
              path + ": the field KWOTA of POZYCJE in the record with ID 3 holds no number: 1e+300");
}

TEST_F(SqlStorage, TakesItsFieldsFromTheColumnsAsTheyAreNow) {
    add({{"KWOTA", 5}, {"BRUTTO", true}});
    // Read once before the columns change, so that a list of fields kept from here would be out of
    // date below.
    EXPECT_TRUE(RowView(select("SELECT * FROM POZYCJE")).has("KWOTA"));
    anotherProgramRuns(
        "ALTER TABLE POZYCJE DROP COLUMN KWOTA; ALTER TABLE POZYCJE ADD COLUMN KURS REAL;"
        "ALTER TABLE POZYCJE ADD COLUMN OPIS TEXT; UPDATE POZYCJE SET KURS=4.3215, OPIS='a  '");

    for (const RowView& row : {RowView(find("OPIS", "a")), open(), RowView(select("SELECT * FROM POZYCJE"))}) {
        EXPECT_FALSE(row.has("KWOTA"));
        EXPECT_TRUE(row.logical("BRUTTO"));
        // KURS is in no definition, so its 4 decimals are not cut to a defined number.
        EXPECT_EQ(row.number("KURS").toString(), "4.3215");
    }
    // KURS was added without a default, yet a row appended with no values reads 0 there, not NIL.
    EXPECT_EQ(RowView(find("ID", add({}))).value("KURS"), 0);
    EXPECT_FALSE(database.table({"INNA"}, {}));
    // A table's name becomes part of the SQL text, so one that would close its own bracket is
    // rejected as a name.
    EXPECT_THAT(errorOf([&] { database.table({"A]; DROP TABLE [POZYCJE"}, {}); }), HasSubstr("is no name"));
}

TEST_F(SqlStorage, ShowsOneYearOfAnOpenedTable) {
    // The IDs run through all years together: 2023 gets 1 and 3, 2024 gets 2 and 4, 2025 gets 5.
    for (const int year : {2023, 2024, 2023, 2024, 2025})
        add({}, year);

    EXPECT_THAT(column(database.table(definitions[0], 2024)->open(), "ID"), ElementsAre(2, 4));
    EXPECT_THAT(column(database.table(definitions[0], 2023)->find({}), "ID"), ElementsAre(1, 3));
    const RowView row = open();
    // The last record is that of the year shown, not 5, while goTo reaches any ID, even one of
    // another year.
    EXPECT_EQ(row.cursor().lastRecord(), 4);
    row.cursor().goTo(3);
    EXPECT_EQ(row.integer("ROK"), 2023);
}

TEST_F(SqlStorage, WalksALongQueryInRecordOrderWhileItsRowsChange) {
    // INDEX falls from 999 to 400 while ID rises from 1 to 600, so a walk along the key of SYMBOL
    // and INDEX would come out backwards.
    anotherProgramRuns(
        "WITH N(I) AS (VALUES (1) UNION ALL SELECT I + 1 FROM N WHERE I < 600) "
        "INSERT INTO POZYCJE (SYMBOL, [INDEX]) SELECT 'PZ', 1000 - I FROM N");
    auto query = find("SYMBOL", "PZ");
    RowView(find("ID", 599)).cursor().erase();
    RowView(find("ID", 600)).set("SYMBOL", "WZ");
    RowView(find("ID", 1)).set("SYMBOL", "RW");

    // The query keeps to the records it found at the start but reads their present values: the
    // erased one is missing, which leaves 599, and the two with a new SYMBOL still come, first and
    // last.
    const Values symbols = column(std::move(query), "SYMBOL");
    ASSERT_EQ(symbols.size(), 599);
    EXPECT_EQ(symbols.front(), "RW  ");
    EXPECT_EQ(symbols.back(), "WZ  ");
}

TEST_F(SqlStorage, NeverLetsAStaleCursorWriteToAnotherRow) {
    add({{"SYMBOL", "PZ"}});
    const RowView stale = open();
    open().cursor().erase();

    // The ID of the erased row must not be given out again; otherwise the stale cursor would point
    // at this new row and write to it.
    EXPECT_EQ(add({{"SYMBOL", "WZ"}}), 2);
    EXPECT_EQ(stale.trimmed("SYMBOL"), "PZ");
    EXPECT_THAT(errorOf([&] { stale.set("KWOTA", 1); }), HasSubstr("has been deleted"));
    EXPECT_THAT(errorOf([&] { open().set("ID", 1); }), HasSubstr("cannot be changed"));
    // An ID already in use is an error, whereas 0 counts as no ID and gets the next free number,
    // 3.
    EXPECT_THAT(errorOf([&] { add({{"ID", 2}}); }), HasSubstr(path));
    EXPECT_EQ(add({{"ID", 0}}), 3);
}

TEST_F(SqlStorage, HoldsNoTransactionBetweenCalls) {
    add({});
    add({});
    const RowView opened = open();
    const RowView found(find("ROK", 2024));
    const RowView selected(select("SELECT * FROM POZYCJE"));
    // A search that fails must not leave a transaction behind either.
    EXPECT_THAT(errorOf([&] { find("KWOTA", "text"); }), HasSubstr("KWOTA"));

    anotherProgramRuns("UPDATE POZYCJE SET KWOTA=3; PRAGMA wal_checkpoint(TRUNCATE)");
    // A truncating checkpoint empties the log only when no connection still reads from it, so one
    // forgotten transaction among the cursors above would leave bytes here.
    EXPECT_EQ(std::filesystem::file_size(path + "-wal"), 0);
    // This cursor found its row before the other program's update; once locked it must show the
    // new 3.
    EXPECT_TRUE(found.cursor().lock(0ms));
    EXPECT_EQ(found.number("KWOTA"), 3);
}

TEST_F(SqlStorage, RunsSelectsAsTheRulesWriteThem) {
    add({{"SYMBOL", "PZ"}, {"INDEX", "A"}, {"KWOTA", 1}, {"DATA", Date(2024, 1, 9)}});
    add({{"SYMBOL", "PZ"}, {"INDEX", "A"}, {"KWOTA", 2.5_dec}, {"DATA", Date(2024, 2, 1)}, {"BRUTTO", true}});
    add({{"SYMBOL", "WZ"}, {"INDEX", ""}});

    // TOP 1 is not SQLite's syntax, so the text has to be translated before it runs. Placeholders
    // go by number, not by order of appearance: {2} is the INDEX and {1} the date. Rows 1 and 2
    // match, and the descending date puts row 2 first.
    const RowView newest(
        select("SELECT TOP 1 P.KWOTA, POZYCJE.BRUTTO, P.ID FROM POZYCJE JOIN POZYCJE P ON P.ID = POZYCJE.ID WHERE "
               "P.SYMBOL IN ('PZ ', 'RR ') AND P.[INDEX]={2} AND P.DATA>={1} ORDER BY P.DATA DESC",
               {Date(2024, 1, 1), "A   "}));
    EXPECT_EQ(newest.number("KWOTA").toString(), "2.50");
    EXPECT_TRUE(newest.logical("BRUTTO"));
    EXPECT_EQ(newest.recordNumber(), 2);
    EXPECT_EQ(newest.cursor().lastRecord(), 1);
    EXPECT_THAT(errorOf([&] { newest.set("KWOTA", 1); }), HasSubstr("read-only"));
    // The third row's empty INDEX equals a blank one, so two rows are counted.
    EXPECT_EQ(select("SELECT COUNT(*) FROM [POZYCJE] WHERE [INDEX]!=' '")->read(0), 2);
    EXPECT_FALSE(select("SELECT * FROM POZYCJE WHERE ROK={1}", {2020}));
}

TEST_F(SqlStorage, SelectsWithoutTrailingBlanksFromColumnsThatHaveNoCollation) {
    // The table is made anew with plain columns, so ignoring trailing blanks has to come from the
    // translated query and not from the table.
    anotherProgramRuns(
        "DROP TABLE POZYCJE; CREATE TABLE POZYCJE (ID INTEGER PRIMARY KEY, SYMBOL TEXT, [INDEX] VARCHAR(12));"
        "INSERT INTO POZYCJE VALUES (1, 'PZ', 'A   '), (2, 'PZ ', 'A'), (3, 'WZ', ' A')");
    // The value is passed each time, even where the condition has no placeholder for it.
    const auto found = [&](const std::string& rest) {
        return column(select("SELECT P.ID FROM [POZYCJE] P " + rest + " ORDER BY P.ID", {"A "}), "ID");
    };

    // Blanks at the end are ignored, but the one in front of ' A' counts.
    EXPECT_THAT(found("WHERE [INDEX]={1}"), ElementsAre(1, 2));
    EXPECT_THAT(found("WHERE symbol IN ('PZ ', 'RR ')"), ElementsAre(1, 2));
    EXPECT_THAT(found("WHERE SYMBOL != 'PZ'"), ElementsAre(3));
    EXPECT_THAT(found("JOIN POZYCJE Q ON P.SYMBOL = Q.SYMBOL WHERE Q.ID=2"), ElementsAre(1, 2));
}

TEST_F(SqlStorage, RunsNothingButOneSelect) {
    add({});
    // Besides other statements, these cover a second statement after a semicolon, an empty text, a
    // placeholder without a value, the number 0, as placeholders count from 1, and an unknown
    // column.
    for (const char* text : {"DELETE FROM POZYCJE", "SELECT 1; DELETE FROM POZYCJE", "ATTACH ':memory:' AS X", "",
                             "SELECT {1}", "SELECT {0}", "SELECT NIEMA FROM POZYCJE"})
        EXPECT_THROW(select(text), RuntimeError) << text;
    EXPECT_FALSE(open().atEnd());
}

TEST_F(SqlStorage, LetsNoValueBreakOutOfItsLiteral) {
    // The values contain what the handling of the text itself looks for: placeholders, quotes,
    // TOP, comment signs, brackets and a zero byte.
    for (const Value& value :
         Values{"{2}", "' OR ''='", "TOP 1 --", "[/*\"", std::string("a\0'b", 4), -3, 0.1_dec, NIL}) {
        // Pasted in as it is, -2 would turn 1-{2} into 1--2, where SQL sees a comment; the result
        // must be 3. A placeholder inside quotes is plain text and stays.
        const std::string text = withSqlLiterals("SELECT {1}, 1-{2}, '{1}'", Values{value, -2});
        const auto row = select(text);
        EXPECT_THAT((Values{row->read(0), row->read(1), row->read(2)}), ElementsAre(value, 3, "{1}")) << text;
    }
    EXPECT_EQ(withSqlLiterals("{1} {2}", Values{Date(2024, 1, 31), true}), "'2024-01-31' 1");
    EXPECT_THROW(withSqlLiterals("{2}", Values{1}), RuntimeError);
}

TEST_F(SqlStorage, PrefersAKeysIndexToTheYears) {
    // Each condition is joined to ROK=2024, so SQLite must choose between indexes. The first row
    // of the plan is enough, and its column 3 holds the description.
    const auto planOf = [&](const std::string& condition) {
        sql::Statement plan(std::make_shared<sql::Connection>(path),
                            "EXPLAIN QUERY PLAN SELECT * FROM POZYCJE WHERE ROK=2024 AND " + condition);
        constexpr int detail = 3;
        return plan.next() ? std::string(plan.cell(detail).bytes) : "";
    };
    EXPECT_THAT(planOf("SYMBOL='PZ'"), HasSubstr("(SYMBOL=?)"));
    // The condition is built by the storage's own function, so that it matches what the index was
    // made on.
    EXPECT_THAT(planOf(sql::digitTallyOf("INDEX") + "=1"), HasSubstr("INDEX_DIGITS"));
}

TEST_F(SqlStorage, NamesAGarbledFileAndLeavesItAlone) {
    const std::string garbled = folder / "garbled.sqlite";
    const std::string bytes(5000, 'x');
    replaceFile(garbled, bytes);

    EXPECT_THAT(errorOf([&] { SqlDatabase(garbled, definitions).createTables(definitions); }), HasSubstr(garbled));
    EXPECT_EQ(readFile(garbled), bytes);
    // Here the constructor alone must throw, as the folder does not exist.
    EXPECT_THAT(errorOf([&] { SqlDatabase(folder / "none/firma.sqlite", definitions); }), HasSubstr("none/firma"));
}

/// A connection must not cross a fork, so none is open while a child starts.
class SqlWorkstations : public ::testing::Test {
protected:
    // The temporary database is closed at the end of the statement, which keeps the rule above.
    // The row SUMA becomes the first record, used below as a shared counter.
    SqlWorkstations() {
        SqlDatabase(path, definitions).createTables(definitions);
        EXPECT_TRUE(append(open(), {{"SYMBOL", "SUMA"}}));
    }

    // The SqlDatabase is gone when this returns, so the table must itself keep alive what it
    // needs.
    std::shared_ptr<Table> table() const { return SqlDatabase(path, definitions).table(definitions[0], 2024); }
    RowView open() const { return RowView(table()->open()); }

    TemporaryFolder folder;
    std::string path = folder / "firma.sqlite";
};

TEST_F(SqlWorkstations, LoseNothingWhenFourWriteAtOnce) {
    constexpr int stations = 4;
    constexpr int rounds = 100;
    // A deque builds each child in place and does not move it when more are added.
    std::deque<ChildProcess> children;
    for (int station = 0; station < stations; ++station) {
        children.emplace_back([&] {
            const RowView row = open();
            for (int round = 0; round < rounds; ++round) {
                EXPECT_TRUE(append(row, {{"SYMBOL", "PZ"}}));
                row.cursor().goTop();
                // The lock covers reading, adding and writing. Without it two stations could read
                // the same number and one addition would be lost.
                const Lock held = row.cursor().lock(writePatience);
                row.set("KWOTA", row.number("KWOTA") + 1);
            }
        });
    }
    for (ChildProcess& child : children)
        EXPECT_TRUE(child.succeeds());

    // Four stations with 100 rounds each give a sum of 400, and 401 rows with SUMA.
    EXPECT_EQ(open().number("KWOTA"), stations * rounds);
    EXPECT_EQ(column(table()->open(), "ID").size(), stations * rounds + 1);
}

TEST_F(SqlWorkstations, LeaveTheirWritesButNotTheirLocksWhenKilled) {
    ChildProcess child([&] {
        const RowView row = open();
        const Lock held = append(row, {{"SYMBOL", "PZ"}});
        row.set("KWOTA", 7);
        // Stops the child while it still holds the lock on its new row, so that the parent can
        // test against a living holder.
        raise(SIGSTOP);
    });
    child.awaitStop();
    {
        // The first row, SUMA, is free, and the second is held by the child. The block closes the
        // parent's connection before the kill.
        const RowView row = open();
        EXPECT_TRUE(row.cursor().lock(0ms));
        row.cursor().skip();
        EXPECT_FALSE(row.cursor().lock(1ms));
    }
    child.kill();

    const RowView row = open();
    row.cursor().skip();
    EXPECT_TRUE(row.cursor().lock(0ms));
    // The write was complete before the kill, so it stays although the lock is gone.
    EXPECT_EQ(row.number("KWOTA"), 7);
}

TEST_F(SqlWorkstations, NameTheFileAndKeepItsRowsWhenTheDiskIsFull) {
    // The limit is 100,000 bytes for a file and the text has 200,000, so it cannot fit.
    constexpr rlimit space{100'000, 100'000};
    const std::string tooLong(2 * space.rlim_max, 'x');
    ChildProcess child([&] {
        // By default this signal ends the process; ignored, it lets the write fail with an error
        // that the storage can report. Signal and limit are set in the child only.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &space);
        const RowView row = open();
        EXPECT_THAT(errorOf([&] { (void)append(row, {{"UWAGI", tooLong}}); }), HasSubstr(path));
        EXPECT_THAT(errorOf([&] { row.set("UWAGI", tooLong); }), HasSubstr(path));
        // A small write must still succeed, so neither failure may leave a transaction open.
        row.set("KWOTA", 7);
    });
    EXPECT_TRUE(child.succeeds());

    // One row with an empty memo shows that the failed append left no row and the failed
    // assignment no text.
    EXPECT_THAT(column(table()->open(), "UWAGI"), ElementsAre(""));
    EXPECT_EQ(open().number("KWOTA"), 7);
}

}  // namespace
}  // namespace vostrel
