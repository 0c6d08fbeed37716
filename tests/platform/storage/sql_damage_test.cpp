/*
 * Builds a firm stored in SQLite, closes it, spoils the bytes of its database file in one of
 * several ways and opens it again. Each damage is a function in a table, given the file's bytes
 * and the page numbers of WPISY, which are read from the file itself beforehand. The fixture's
 * constructor does all this, so the test body starts with the damaged firm open. The test then
 * expects a read to name the file and the fault, the writes it tries to be refused, and the bytes
 * of database and log to stay the same.
 */
#include <sqlite3.h>

#include <functional>

#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/files.hpp"
#include "support/messages.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

/// Where the rows of WPISY lie in the database file.
struct Pages {
    std::size_t size = 0;
    // Page numbers count from 1, as SQLite gives them.
    std::size_t root = 0;
    std::vector<std::size_t> leaves;
};

/// Damage made by hand in the bytes of a firm's database, while no process has it open.
struct SqlDamage {
    const char* kind;
    std::function<void(std::string& bytes, const Pages& wpisy)> make;
    const char* firstError;  ///< what the first read says, beside the file's name
    bool readsGoOn;          ///< whether the tables that are whole can still be read
};

// GoogleTest finds this by argument-dependent lookup and prints the kind for a failed case instead
// of the raw bytes of the struct.
void PrintTo(const SqlDamage& damage, std::ostream* stream) {
    *stream << damage.kind;
}

void overwritePage(std::string& bytes, const Pages& pages, std::size_t page, char with) {
    // Page 3 of 4096 bytes starts at offset 8192. The filling is as long as what it replaces, so
    // later pages keep their places.
    bytes.replace((page - 1) * pages.size, pages.size, pages.size, with);
}

const SqlDamage damages[] = {
    {"a page of rows in the middle of a table, zeroed as a lost write leaves it",
     [](std::string& bytes, const Pages& wpisy) {
         overwritePage(bytes, wpisy, wpisy.leaves[wpisy.leaves.size() / 2], '\0');
     },
     "database disk image is malformed", true},
    {"the root page of a table garbled",
     [](std::string& bytes, const Pages& wpisy) { overwritePage(bytes, wpisy, wpisy.root, '\xA5'); },
     "database disk image is malformed", true},
    {"the file's header garbled", [](std::string& bytes, const Pages& /*wpisy*/) { bytes.replace(0, 16, 16, 'x'); },
     "file is not a database", false},
    {"a file of 0 bytes", [](std::string& bytes, const Pages& /*wpisy*/) { bytes.clear(); },
     "holds none of the firm's tables", false},
    {"another program's database, which holds none of the dictionary's tables",
     [](std::string& bytes, const Pages& /*wpisy*/) {
         const TemporaryFolder other;
         sqlite3* database = nullptr;
         sqlite3_open((other / "other.sqlite").c_str(), &database);
         sqlite3_exec(database, "CREATE TABLE NOTES (TEXT); INSERT INTO NOTES VALUES ('x')", nullptr, nullptr, nullptr);
         sqlite3_close(database);
         // These bytes form a sound SQLite database, so SQLite itself has nothing to report; the
         // error must come from noticing that the firm's tables are absent.
         bytes = *readFile(other / "other.sqlite");
     },
     "holds none of the firm's tables", false},
};

// Asks SQLite directly, past the storage under test. The dbstat table exists only where SQLite was
// built with it; without it the statement stays null, no step gives a row and the list of leaves
// stays empty, which the fixture's check on their number reports.
Pages pagesOfWpisy(const std::string& path) {
    Pages pages;
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    const auto each = [&](const char* query, const std::function<void(std::size_t)>& take) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, query, -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            take(static_cast<std::size_t>(sqlite3_column_int64(statement, 0)));
        // A statement left unfinalized would make sqlite3_close refuse to close the connection.
        sqlite3_finalize(statement);
    };
    each("PRAGMA page_size", [&](std::size_t size) { pages.size = size; });
    each("SELECT rootpage FROM sqlite_schema WHERE name='WPISY'", [&](std::size_t page) { pages.root = page; });
    // Overflow pages are left out, so the page picked for zeroing holds rows and not the rest of a
    // long memo.
    each("SELECT pageno FROM dbstat WHERE name='WPISY' AND pagetype='leaf' ORDER BY pageno",
         [&](std::size_t page) { pages.leaves.push_back(page); });
    sqlite3_close(database);
    return pages;
}

class DamagedDatabase : public ::testing::TestWithParam<SqlDamage> {
protected:
    /// A firm of 24 entries with memos, and a contractor, whose database is then damaged.
    DamagedDatabase() {
        createFirm(folder.path(), {2024}, FirmStorage::sql);
        openFirm(folder.path());
        // In pages of 4096 bytes no more than two such memos fit a page, so 24 entries need at
        // least 12 leaves.
        for (int entry = 1; entry <= 24; ++entry)
            addRow("WPISY", {{"NUMER_DOK", "FV " + std::to_string(entry)}, {"NOTATKI", std::string(1500, 'n')}});
        addRow("KLIENT", {{"NAZWA_SKR", "ŻUBR"}});

        // As when the host's process ends.
        KatalogKorzenia().clear();
        EXPECT_FALSE(ISSQL());
        // SQLite removes the log when the last connection closes cleanly, so its absence shows
        // that the file alone holds all rows and can be edited as plain bytes.
        EXPECT_FALSE(pathExists(database + "-wal"));

        const Pages wpisy = pagesOfWpisy(database);
        EXPECT_GT(wpisy.leaves.size(), 8U);
        std::string bytes = *readFile(database);
        GetParam().make(bytes, wpisy);
        replaceFile(database, bytes);
        // Opening must succeed whatever the damage; the error is expected from the first read.
        openFirm(folder.path());
    }

    /// The database's bytes, and those that a write leaves in its log before they reach it.
    std::string bytesOfDatabase() const { return *readFile(database) + "|" + readFile(database + "-wal").value_or(""); }

    const TemporaryFolder folder;
    const std::string database = folder / "firma.sqlite";
};

INSTANTIATE_TEST_SUITE_P(, DamagedDatabase, ::testing::ValuesIn(damages),
                         [](const ::testing::TestParamInfo<SqlDamage>& damage) {
                             // The index serves as the name because GoogleTest allows no blanks or
                             // punctuation there, and the kinds have both.
                             return std::to_string(damage.index);
                         });

TEST_P(DamagedDatabase, IsNamedAndNeverWrittenAgain) {
    const std::string before = bytesOfDatabase();

    // The walk goes through all entries, since a bad page in the middle is met only on reaching
    // it.
    EXPECT_THAT(errorOf([] {
                    for (const Row& entry : XQL("FROM WPISY"))
                        (void)entry.text("NOTATKI");
                }),
                AllOf(HasSubstr(database), HasSubstr(GetParam().firstError)));

    const std::pair<const char*, std::function<void()>> writes[] = {
        {"AddRow to the damaged table",
         [] {
             addRow("WPISY", {{"NUMER_DOK", "FV 25"}});
         }},
        {"AddRow to another table",
         [] {
             addRow("KLIENT", {{"NAZWA_SKR", "NOWY"}});
         }},
        {"an assignment to a field of another table", [] { OTWORZZBIOR("KLIENT")->set("NAZWA_PEL", "Żubr S.A."); }},
        {"a memo written", [] { OTWORZZBIOR("WPISY")->set("NOTATKI", "more"); }},
        {"a record deleted", [] { USUNREKORD(*OTWORZZBIOR("KLIENT")); }},
        {"AddRow once the firm has been opened anew",
         [this] {
             // Opening the firm afresh shows that the refusal does not rest on an error remembered
             // from the earlier read.
             KatalogKorzenia().clear();
             (void)ISSQL();
             openFirm(folder.path());
             addRow("KLIENT", {{"NAZWA_SKR", "NOWY"}});
         }},
    };
    for (const auto& [write, action] : writes)
        EXPECT_THAT(errorOf(action), HasSubstr(database)) << write;

    if (GetParam().readsGoOn) {
        EXPECT_EQ(OTWORZZBIOR("KLIENT")->trimmed("NAZWA_SKR"), "ŻUBR");
    }
    // Compared inside EXPECT_TRUE so that a failure does not print the whole binary content.
    EXPECT_TRUE(bytesOfDatabase() == before) << "the bytes of the database or of its log have changed";
}

}  // namespace
}  // namespace vostrel
