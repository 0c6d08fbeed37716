#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "platform/morwal/dictionary.hpp"
#include "platform/runtime/files.hpp"
#include "support/child_process.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

using namespace std::string_literals;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class Damage;

/// Which writes a firm refuses once a read has found it damaged.
enum class Refused {
    none,          ///< none: the firm is whole
    damagedTable,  ///< those to the damaged table, its records and its memos alike; other tables take theirs
    everyTable,    ///< every write to the firm's database, to any table, also once the firm is opened anew
};

/// One way in which a firm's tables get damaged, and what the damage must not lead to.
struct DamageCase {
    std::string kind;
    FirmStorage storage;
    /// Damages the stored bytes by hand, as a failing disk or another program would.
    std::function<void(const Damage&)> make;
    /// What every read of the entries says, after the name of the file; empty for a firm that is not damaged.
    std::string said;
    Refused refused;
    /// Named by every error, the first of them, and left byte for byte as they were by every read and every
    /// refused write; in the root's folder. A file that is not there has no bytes.
    std::vector<std::string> files;
    /// Whether a table that is whole can still be read.
    bool readsGoOn = true;
    /// Another program writes after the first read, and the reads then say this.
    std::function<void(const Damage&)> meanwhile = {};
    std::string thenSaid = {};
};

void PrintTo(const DamageCase& damage, std::ostream* stream) {
    *stream << damage.kind << ", on " << (damage.storage == FirmStorage::sql ? "sql" : "files");
}

/// Where the rows of WPISY lie in an SQL firm's database file.
struct Pages {
    std::size_t size = 0;
    std::size_t root = 0;
    std::vector<std::size_t> leaves;
};

Pages pagesOfWpisy(const std::string& path) {
    Pages pages;
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    const auto each = [&](const char* query, const std::function<void(std::size_t)>& take) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, query, -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            take(static_cast<std::size_t>(sqlite3_column_int64(statement, 0)));
        sqlite3_finalize(statement);
    };
    each("PRAGMA page_size", [&](std::size_t size) { pages.size = size; });
    each("SELECT rootpage FROM sqlite_schema WHERE name='WPISY'", [&](std::size_t page) { pages.root = page; });
    each("SELECT pageno FROM dbstat WHERE name='WPISY' AND pagetype='leaf' ORDER BY pageno",
         [&](std::size_t page) { pages.leaves.push_back(page); });
    sqlite3_close(database);
    return pages;
}

void overwritePage(std::string& bytes, const Pages& pages, std::size_t page, char with) {
    bytes.replace((page - 1) * pages.size, pages.size, pages.size, with);
}

/// A firm of 24 entries of 2024, each with a note, and a contractor. The note of the 7th ends early in its
/// block, that of the 8th fills its block, that of the 9th spans three, and the others fill the rows of an
/// SQL table's pages two by two.
class Damage : public ::testing::TestWithParam<DamageCase> {
public:
    static constexpr int damaged = 7;

    Damage() {
        createFirm(folder_.path(), {2023, 2024}, GetParam().storage);
        openFirm(folder_.path());
        for (int number = 1; number <= 24; ++number)
            addRow("WPISY", {{"NUMER_DOK", "FV " + std::to_string(number) + "/2024"},
                             {"DATA", Date(2024, 1, number)},
                             {"BRUTTO", number * 10},
                             {"NOTATKI", number == damaged ? "notatka " + std::to_string(number)
                                         : number == 8     ? std::string(510, '8')
                                         : number == 9     ? std::string(1300, '9')
                                                           : std::string(1500, 'n')}});
        addRow("KLIENT", {{"NAZWA_SKR", "ŻUBR"}});
    }

    std::string file(std::string_view name) const { return folder_ / name; }

    /// Writes into a file where it is, as another program does.
    void patch(std::string_view name, std::int64_t offset, std::string_view bytes) const {
        std::fstream(file(name), std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << bytes;
    }

    /// Writes the whole of a field of an entry in WPISY.dbf with one byte.
    void fill(int entry, std::string_view field, char with) const {
        const Layout& layout = XDLTABLE("WPISY").layout;
        patch(table, offsetOf(entry, field),
              std::string(static_cast<std::size_t>(layout[*layout.find(field)].width), with));
    }

    /// Runs SQL on an SQL firm's database, as another program does.
    void anotherProgramRuns(const std::string& text) const {
        sqlite3* connection = nullptr;
        sqlite3_open(file(database).c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, text.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << text;
        sqlite3_close(connection);
    }

    /// Where a field of an entry is in WPISY.dbf; without a field, the mark of its record.
    std::int64_t offsetOf(int entry, std::string_view field = {}) const {
        const std::string header = readFile(file(table)).value();
        std::int64_t offset = numberIn(header, 8, 2) + (entry - 1) * numberIn(header, 10, 2);
        if (field.empty())
            return offset;
        const Layout& layout = XDLTABLE("WPISY").layout;
        for (std::size_t before = 0; before < layout.find(field); ++before)
            offset += layout[before].width;
        return offset + 1;
    }

    /// A whole number of the format, its lowest byte first.
    static std::int64_t numberIn(std::string_view bytes, std::size_t at, std::size_t width) {
        std::int64_t number = 0;
        for (std::size_t i = width; i-- > 0;)
            number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
        return number;
    }

    /// Where the end marks of an entry's note are in WPISY.dbt.
    std::int64_t endOfNote(int entry) const {
        const std::string record = readFile(file(table)).value();
        const auto block = std::stoll(record.substr(static_cast<std::size_t>(offsetOf(entry, "NOTATKI")), 10));
        return static_cast<std::int64_t>(readFile(file(memos)).value().find('\x1A', block * 512));
    }

    void loseEndMarks(int entry, std::string_view instead) const { patch(memos, endOfNote(entry), instead); }

    /// The block at which an entry's note starts in WPISY.dbt.
    std::int64_t noteBlock(int entry) const {
        const std::string records = readFile(file(table)).value();
        return std::stoll(records.substr(static_cast<std::size_t>(offsetOf(entry, "NOTATKI")), 10));
    }

    /// Points an entry's note to a block; to none for 0.
    void pointNote(int entry, std::int64_t block) const {
        patch(table, offsetOf(entry, "NOTATKI"), padLeft(block == 0 ? "" : std::to_string(block), 10));
    }

    /// Writes a text and its end marks at a block of WPISY.dbt, and leaves its count as it was.
    void writeNote(std::int64_t block, std::string_view text) const {
        patch(memos, block * 512, std::string(text) + "\x1A\x1A");
    }

    /// Adds a text at the end of WPISY.dbt and counts it, as another program does.
    void addNote(std::string_view text) const {
        const auto block = numberIn(readFile(file(memos)).value(), 0, 4);
        writeNote(block, text);
        patch(memos, 0, std::string(1, static_cast<char>(block + (std::ssize(text) + 2 + 511) / 512)));
    }

    /// Writes a note of three blocks for the 7th entry over its own block and the freed ones of the 8th and the
    /// 9th, as a program that reuses blocks does: the count and the size of WPISY.dbt stay as they were.
    void reuseBlocks() const {
        const std::int64_t block = noteBlock(damaged);
        pointNote(damaged + 1, 0);
        pointNote(damaged + 2, 0);
        writeNote(block, std::string(1300, 'r'));
    }

    /// Adds an entry to WPISY.dbf as another program does: a copy of the last one, whose note starts at the block.
    void addEntry(std::int64_t block) const {
        const std::string records = readFile(file(table)).value();
        const auto count = numberIn(records, 4, 4);
        const auto size = numberIn(records, 10, 2);
        patch(table, offsetOf(static_cast<int>(count) + 1),
              records.substr(static_cast<std::size_t>(offsetOf(static_cast<int>(count))),
                             static_cast<std::size_t>(size)) +
                  "\x1A");
        pointNote(static_cast<int>(count) + 1, block);
        patch(table, 4, std::string(1, static_cast<char>(count + 1)));
    }

    /// Changes the bytes of an SQL firm's database while no process has it open, and opens the firm again.
    void damageDatabase(const std::function<void(std::string& bytes, const Pages& wpisy)>& damage) const {
        closeFirm();
        EXPECT_FALSE(pathExists(file(database) + "-wal"));
        const Pages wpisy = pagesOfWpisy(file(database));
        EXPECT_GT(wpisy.leaves.size(), 8U);
        std::string bytes = *readFile(file(database));
        damage(bytes, wpisy);
        replaceFile(file(database), bytes);
        openFirm(folder_.path());
    }

    /// As when the host's process ends; what it found stays found.
    static void closeFirm() {
        KatalogKorzenia().clear();
        EXPECT_FALSE(ISSQL());
    }

    void openAnew() const {
        closeFirm();
        openFirm(folder_.path());
    }

    static constexpr std::string_view table = "2024/WPISY.dbf";
    static constexpr std::string_view memos = "2024/WPISY.dbt";
    static constexpr std::string_view database = "firma.sqlite";

private:
    TemporaryFolder folder_;
};

/// Does the work in another workstation's process, which knows the firm as this one does.
void elsewhere(const std::function<void()>& work) {
    EXPECT_TRUE(ChildProcess(work).succeeds());
}

void standOn(int entry) {
    OpenTable opened = OTWORZZBIOR("WPISY");
    XQLDBGOTO(*opened, entry);
    opened.release();
}

/// Each reads every field that the cases damage, of every entry.
const std::vector<std::pair<std::string, std::function<void()>>> reads{
    {"a browse of the entries",
     [] {
         for (const RowView& entry : OTWORZZBIOR("WPISY"))
             for (const char* field : {"NUMER_DOK", "DATA", "BRUTTO", "NOTATKI"})
                 entry.value(field);
     }},
    {"a query of the entries",
     [] {
         for (const RowView& entry : XQL("FROM WPISY"))
             for (const char* field : {"NOTATKI", "NUMER_DOK", "DATA", "BRUTTO"})
                 entry.value(field);
     }},
};

struct Write {
    std::string what;
    std::string_view table;
    std::function<void(const Damage&)> action;
};

const std::vector<Write> writes{
    {"AddRow", "WPISY",
     [](const Damage& /*firm*/) {
         addRow("WPISY", {{"NUMER_DOK", "FV 25/2024"}, {"NOTATKI", "nowa"}});
     }},
    {"an assignment to another entry", "WPISY",
     [](const Damage& /*firm*/) {
         standOn(2);
         eval("FIELD->BRUTTO := 99");
     }},
    {"a note written by the rules", "WPISY",
     [](const Damage& /*firm*/) {
         standOn(3);
         Receiver("FunkcjeKsiegowe")("NOTATKI", "nowa", "WPISY");
     }},
    {"a note written", "WPISY", [](const Damage& /*firm*/) { OTWORZZBIOR("WPISY")->set("NOTATKI", "more"); }},
    {"AddRow to another table", "KLIENT",
     [](const Damage& /*firm*/) {
         addRow("KLIENT", {{"NAZWA_SKR", "NOWY"}});
     }},
    {"an assignment to a field of another table", "KLIENT",
     [](const Damage& /*firm*/) { OTWORZZBIOR("KLIENT")->set("NAZWA_PEL", "Żubr S.A."); }},
    {"a record of another table deleted", "KLIENT", [](const Damage& /*firm*/) { USUNREKORD(*OTWORZZBIOR("KLIENT")); }},
    {"AddRow to another table once the firm has been opened anew", "KLIENT",
     [](const Damage& firm) {
         firm.openAnew();
         addRow("KLIENT", {{"NAZWA_SKR", "NOWY"}});
     }},
    {"AddRow once the firm has been opened anew", "WPISY",
     [](const Damage& firm) {
         firm.openAnew();
         addRow("WPISY", {{"NUMER_DOK", "FV 26/2024"}});
     }},
};

TEST_P(Damage, IsNamedOnEveryReadAndThenNothingIsWritten) {
    const DamageCase& damage = GetParam();
    damage.make(*this);
    const std::string named = file(damage.files.front());
    const auto bytes = [&] {
        std::vector<std::string> all;
        for (const std::string& name : damage.files)
            all.push_back(readFile(file(name)).value_or(""));
        return all;
    };
    std::vector<std::string> before = bytes();
    const auto expectReads = [&](const std::string& said) {
        for (const auto& [read, action] : reads)
            if (said.empty())
                EXPECT_EQ(errorOf(action), "no error") << read;
            else
                EXPECT_THAT(errorOf(action), AllOf(StartsWith(named + ": "), HasSubstr(said))) << read;
    };
    expectReads(damage.said);
    if (damage.meanwhile) {
        damage.meanwhile(*this);
        before = bytes();
        expectReads(damage.thenSaid);
    }
    expectReads(damage.thenSaid.empty() ? damage.said : damage.thenSaid);
    EXPECT_TRUE(bytes() == before) << "the reads change the bytes of " << testing::PrintToString(damage.files);

    const auto expectOtherTable = [&] {
        if (damage.readsGoOn)
            EXPECT_EQ(OTWORZZBIOR("KLIENT")->trimmed("NAZWA_SKR"), "ŻUBR");
        else
            EXPECT_THAT(errorOf([] { (void)OTWORZZBIOR("KLIENT")->trimmed("NAZWA_SKR"); }), StartsWith(named + ": "));
    };
    expectOtherTable();

    for (const Write& write : writes)
        if (damage.refused == Refused::everyTable ||
            (damage.refused == Refused::damagedTable && write.table == "WPISY"))
            EXPECT_THAT(errorOf([&] { write.action(*this); }), StartsWith(named + ": ")) << write.what;
        else
            EXPECT_EQ(errorOf([&] { write.action(*this); }), "no error") << write.what;
    if (damage.refused == Refused::none)
        EXPECT_FALSE(bytes() == before) << "the writes change the bytes of " << testing::PrintToString(damage.files);
    else
        EXPECT_TRUE(bytes() == before) << "the refused writes change the bytes of "
                                       << testing::PrintToString(damage.files);
    if (damage.refused == Refused::everyTable)
        expectOtherTable();
}

const std::vector<std::string> tableFiles{std::string(Damage::table), std::string(Damage::memos)};
const std::vector<std::string> databaseFiles{std::string(Damage::database), std::string(Damage::database) + "-wal"};
const auto nothing = [](const Damage& /*firm*/) {};

const std::vector<DamageCase> cases{
    {.kind = "none", .storage = FirmStorage::files, .make = nothing, .refused = Refused::none, .files = tableFiles},
    {.kind = "none", .storage = FirmStorage::sql, .make = nothing, .refused = Refused::none, .files = databaseFiles},
    {.kind = "a number of asterisks, as some programs write an empty one",
     .storage = FirmStorage::files,
     .make = [](const Damage& firm) { firm.fill(Damage::damaged, "BRUTTO", '*'); },
     .refused = Refused::none,
     .files = tableFiles},
    {.kind = "a number of blanks",
     .storage = FirmStorage::files,
     .make = [](const Damage& firm) { firm.fill(Damage::damaged, "BRUTTO", ' '); },
     .refused = Refused::none,
     .files = tableFiles},
    {.kind = "a number of blanks and a point",
     .storage = FirmStorage::files,
     .make =
         [](const Damage& firm) {
             firm.fill(Damage::damaged, "BRUTTO", ' ');
             firm.patch(Damage::table, firm.offsetOf(Damage::damaged, "BRUTTO") + 5, ".");
         },
     .refused = Refused::none,
     .files = tableFiles},
    {.kind = "a date of blanks",
     .storage = FirmStorage::files,
     .make = [](const Damage& firm) { firm.fill(Damage::damaged, "DATA", ' '); },
     .refused = Refused::none,
     .files = tableFiles},
    {.kind = "a date of zeros",
     .storage = FirmStorage::files,
     .make = [](const Damage& firm) { firm.fill(Damage::damaged, "DATA", '0'); },
     .refused = Refused::none,
     .files = tableFiles},
    {.kind = "a number that cannot be read",
     .storage = FirmStorage::files,
     .make = [](const Damage& firm) { firm.patch(Damage::table, firm.offsetOf(Damage::damaged, "BRUTTO"), "1.2.3"); },
     .said = "the field BRUTTO of the record 7 cannot be read",
     .refused = Refused::damagedTable,
     .files = tableFiles},
    {.kind = "a date that cannot be read",
     .storage = FirmStorage::files,
     .make = [](const Damage& firm) { firm.patch(Damage::table, firm.offsetOf(Damage::damaged, "DATA"), "2024-1-7"); },
     .said = "the field DATA of the record 7 cannot be read",
     .refused = Refused::damagedTable,
     .files = tableFiles},
    {.kind = "a date of a day that February does not have",
     .storage = FirmStorage::files,
     .make = [](const Damage& firm) { firm.patch(Damage::table, firm.offsetOf(Damage::damaged, "DATA"), "20240230"); },
     .said = "the field DATA of the record 7 cannot be read",
     .refused = Refused::damagedTable,
     .files = tableFiles},
    {.kind = "a date of a thirteenth month",
     .storage = FirmStorage::files,
     .make = [](const Damage& firm) { firm.patch(Damage::table, firm.offsetOf(Damage::damaged, "DATA"), "20241340"); },
     .said = "the field DATA of the record 7 cannot be read",
     .refused = Refused::damagedTable,
     .files = tableFiles},
    {.kind = "a date of a thirteenth month, stored by another program",
     .storage = FirmStorage::sql,
     .make = [](const Damage& firm) { firm.anotherProgramRuns("UPDATE WPISY SET DATA='2024-13-40' WHERE ID=7"); },
     .said = "the field DATA of WPISY in the record with ID 7 holds no date: '2024-13-40'",
     .refused = Refused::none,
     .files = databaseFiles},
    {.kind = "a number where a date belongs, stored by another program",
     .storage = FirmStorage::sql,
     .make = [](const Damage& firm) { firm.anotherProgramRuns("UPDATE WPISY SET DATA=12345 WHERE ID=7"); },
     .said = "the field DATA of WPISY in the record with ID 7 holds no date: '12345'",
     .refused = Refused::none,
     .files = databaseFiles},
    {.kind = "a note's block that cannot be read",
     .storage = FirmStorage::files,
     .make =
         [](const Damage& firm) { firm.patch(Damage::table, firm.offsetOf(Damage::damaged, "NOTATKI"), "      1x  "); },
     .said = "the field NOTATKI of the record 7 cannot be read",
     .refused = Refused::damagedTable,
     .files = tableFiles},
    {.kind = "a note's block past the end of the memos",
     .storage = FirmStorage::files,
     .make =
         [](const Damage& firm) { firm.patch(Damage::table, firm.offsetOf(Damage::damaged, "NOTATKI"), "     99999"); },
     .said = "the field NOTATKI of the record 7 has a damaged text in",
     .refused = Refused::damagedTable,
     .files = tableFiles},
    {.kind = "a note that has lost its end in the padding of its block",
     .storage = FirmStorage::files,
     .make = [](const Damage& firm) { firm.loseEndMarks(Damage::damaged, "\0\0"s); },
     .said = "runs into the padding of block",
     .refused = Refused::damagedTable,
     .files = tableFiles},
    {.kind = "a note that has lost its end and fills its block",
     .storage = FirmStorage::files,
     .make = [](const Damage& firm) { firm.loseEndMarks(8, "88"); },
     .said = "runs into the text at block",
     .refused = Refused::damagedTable,
     .files = tableFiles},
    {.kind = "the last note cut short, and another program adds one",
     .storage = FirmStorage::files,
     .make = [](const Damage& firm) { std::filesystem::resize_file(firm.file(Damage::memos), firm.endOfNote(24)); },
     .said = "has no end",
     .refused = Refused::damagedTable,
     .files = tableFiles,
     .meanwhile = [](const Damage& firm) { firm.addNote("cudza notatka"); },
     .thenSaid = "runs into the padding of block"},
    {.kind = "the last note loses its end where its blocks end, and another workstation writes a note after it",
     .storage = FirmStorage::files,
     .make = nothing,
     .refused = Refused::damagedTable,
     .files = tableFiles,
     .meanwhile =
         [](const Damage& firm) {
             firm.loseEndMarks(24, std::string(3 * 512 - 1500, 'n'));
             elsewhere([] { OTWORZZBIOR("WPISY")->set("NOTATKI", "nowa"); });
         },
     .thenSaid = "runs into the text at block"},
    {.kind = "another workstation adds two entries, and the note of the first loses its end where its block ends",
     .storage = FirmStorage::files,
     .make = nothing,
     .refused = Refused::damagedTable,
     .files = tableFiles,
     .meanwhile =
         [](const Damage& firm) {
             elsewhere([] {
                 addRow("WPISY", {{"NUMER_DOK", "FV 25/2024"}, {"NOTATKI", std::string(510, '8')}});
                 addRow("WPISY", {{"NUMER_DOK", "FV 26/2024"}, {"NOTATKI", "notatka 26"}});
             });
             firm.loseEndMarks(25, "88");
         },
     .thenSaid = "runs into the text at block"},
    {.kind = "another workstation writes the notes of two entries, and the first loses its end where its block ends",
     .storage = FirmStorage::files,
     .make = nothing,
     .refused = Refused::damagedTable,
     .files = tableFiles,
     .meanwhile =
         [](const Damage& firm) {
             elsewhere([] {
                 for (const int entry : {1, 2}) {
                     OpenTable opened = OTWORZZBIOR("WPISY");
                     XQLDBGOTO(*opened, entry);
                     opened->set("NOTATKI", std::string(510, '8'));
                 }
             });
             firm.loseEndMarks(1, "88");
         },
     .thenSaid = "the field NOTATKI of the record 1 has a damaged text in"},
    {.kind = "another program writes a note over the freed blocks of the next two, whose entries lost theirs",
     .storage = FirmStorage::files,
     .make = nothing,
     .refused = Refused::none,
     .files = tableFiles,
     .meanwhile = [](const Damage& firm) { firm.reuseBlocks(); }},
    {.kind = "another program writes a note over the freed blocks of the next two, and adds one at the end",
     .storage = FirmStorage::files,
     .make = nothing,
     .refused = Refused::none,
     .files = tableFiles,
     .meanwhile =
         [](const Damage& firm) {
             firm.reuseBlocks();
             firm.addNote("cudza notatka");
         }},
    {.kind = "another program adds an entry whose note starts in the middle of another's",
     .storage = FirmStorage::files,
     .make = nothing,
     .refused = Refused::damagedTable,
     .files = tableFiles,
     .meanwhile = [](const Damage& firm) { firm.addEntry(firm.noteBlock(9) + 1); },
     .thenSaid = "the field NOTATKI of the record 9 has a damaged text in"},
    {.kind =
         "another program adds a hundred entries, the last of them with a note that starts in the middle of another's",
     .storage = FirmStorage::files,
     .make = nothing,
     .refused = Refused::damagedTable,
     .files = tableFiles,
     .meanwhile =
         [](const Damage& firm) {
             for (int entry = 1; entry < 100; ++entry)
                 firm.addEntry(firm.noteBlock(entry));
             firm.addEntry(firm.noteBlock(9) + 1);
         },
     .thenSaid = "the field NOTATKI of the record 9 has a damaged text in"},
    {.kind = "a page of rows in the middle of a table, zeroed as a lost write leaves it",
     .storage = FirmStorage::sql,
     .make =
         [](const Damage& firm) {
             firm.damageDatabase([](std::string& bytes, const Pages& wpisy) {
                 overwritePage(bytes, wpisy, wpisy.leaves[wpisy.leaves.size() / 2], '\0');
             });
         },
     .said = "database disk image is malformed",
     .refused = Refused::everyTable,
     .files = databaseFiles},
    {.kind = "the root page of a table garbled",
     .storage = FirmStorage::sql,
     .make =
         [](const Damage& firm) {
             firm.damageDatabase(
                 [](std::string& bytes, const Pages& wpisy) { overwritePage(bytes, wpisy, wpisy.root, '\xA5'); });
         },
     .said = "database disk image is malformed",
     .refused = Refused::everyTable,
     .files = databaseFiles},
    {.kind = "the file's header garbled",
     .storage = FirmStorage::sql,
     .make =
         [](const Damage& firm) {
             firm.damageDatabase([](std::string& bytes, const Pages& /*wpisy*/) { bytes.replace(0, 16, 16, 'x'); });
         },
     .said = "file is not a database",
     .refused = Refused::everyTable,
     .files = databaseFiles,
     .readsGoOn = false},
    {.kind = "a file of 0 bytes",
     .storage = FirmStorage::sql,
     .make =
         [](const Damage& firm) {
             firm.damageDatabase([](std::string& bytes, const Pages& /*wpisy*/) { bytes.clear(); });
         },
     .said = "holds none of the firm's tables",
     .refused = Refused::everyTable,
     .files = databaseFiles,
     .readsGoOn = false},
    {.kind = "another program's database, which holds none of the dictionary's tables",
     .storage = FirmStorage::sql,
     .make =
         [](const Damage& firm) {
             firm.damageDatabase([](std::string& bytes, const Pages& /*wpisy*/) {
                 const TemporaryFolder other;
                 sqlite3* database = nullptr;
                 sqlite3_open((other / "other.sqlite").c_str(), &database);
                 sqlite3_exec(database, "CREATE TABLE NOTES (TEXT); INSERT INTO NOTES VALUES ('x')", nullptr, nullptr,
                              nullptr);
                 sqlite3_close(database);
                 bytes = *readFile(other / "other.sqlite");
             });
         },
     .said = "holds none of the firm's tables",
     .refused = Refused::everyTable,
     .files = databaseFiles,
     .readsGoOn = false},
};

INSTANTIATE_TEST_SUITE_P(, Damage, ::testing::ValuesIn(cases), [](const auto& test) {
    std::string name = test.param.kind + (test.param.storage == FirmStorage::sql ? " sql" : " files");
    std::ranges::replace_if(
        name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
    return name;
});

}  // namespace
}  // namespace vostrel
