/*
 * Sets up a firm in a temporary folder for each test, puts rows into its tables, reads them back
 * and changes the tables' structure on disk. With file storage a table is a `.dbf` under the root
 * or in each year's folder; with SQL it is in `firma.sqlite` under the root. `dropFields` and
 * `addFields` alter a copy of a definition and pass it to `remake`, which drops the table and
 * creates it again on the storage in use. `ExpectAreaKept` compares a snapshot of the work areas
 * from the start and the end of a scope.
 */
#include "support/firm.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "platform/morwal/dictionary.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/text.hpp"
#include "platform/storage/dbf/dbf_storage.hpp"

namespace vostrel {
namespace {

OpenTable openInYear(std::string_view table, std::optional<int> year) {
    // The year's folder goes before the name only when a year is given and the table is not a
    // single one; otherwise the bare name is opened.
    return OTWORZZBIOR((year && !XDLISSINGLETABLE(table) ? yearFolder(*year) : "") + std::string(table));
}

/// The selected area, its record, and how many areas are open.
std::array<int, 3> areaState() {
    int open = 0;
    // The predicate only counts its calls: `open` is at least 1 when compared, so it is never true
    // and accepts no area.
    selectedOrNewestArea([&](const AreaState& /*area*/) { return ++open == 0; });
    return {selectedArea(), currentRow().recordNumber(), open};
}

}  // namespace

FirmTest::FirmTest() {
    // The firm must exist on disk before it is opened.
    addYears({2023, 2024});
    openFirm(root());
}

RowView FirmTest::standOn(std::string_view table, const Fields& fields, std::optional<int> year) {
    return standOn(table, addRow(table, fields, year), year);
}

RowView FirmTest::standOn(std::string_view table, int recordNumber, std::optional<int> year) {
    OpenTable opened = openInYear(table, year);
    XQLDBGOTO(*opened, recordNumber);
    // `release()` parts the area from `opened`, so that the table stays open and current for the
    // test after the return.
    opened.release();
    return currentRow();
}

Value FirmTest::rowsOf(std::string_view table, const std::vector<std::string>& fields, std::optional<int> year) {
    Array rows;
    for (const RowView& row : openInYear(table, year)) {
        Array values;
        // Texts lose their padding, so a test can compare with "A" whatever the width of the
        // field.
        for (const std::string& field : fields)
            values.add(row.value(field).isText() ? trimRight(row.text(field)) : row.value(field));
        rows.add(values);
    }
    return rows;
}

void FirmTest::dropFields(std::string_view table, const std::vector<std::string>& fields) const {
    // Only this copy changes. The code under test goes on expecting the full layout, as it does
    // when it meets an older table.
    TableDefinition older = XDLTABLE(table);
    std::vector<Field> kept(older.layout.begin(), older.layout.end());
    std::erase_if(kept, [&](const Field& field) { return std::ranges::count(fields, field.name) > 0; });
    older.layout = Layout(kept);
    remake(older);
}

void FirmTest::addFields(std::string_view table, const std::vector<Field>& fields) const {
    TableDefinition wider = XDLTABLE(table);
    std::vector<Field> all(wider.layout.begin(), wider.layout.end());
    all.insert(all.end(), fields.begin(), fields.end());
    wider.layout = Layout(all);
    remake(wider);
}

void FirmTest::dropTable(std::string_view table) const {
    // A table kept per year has files in each year's folder, and all of them go, each with its
    // memo file.
    for (const std::string& file : filesOf(XDLTABLE(table))) {
        removeFile(file + ".dbf");
        removeFile(file + ".dbt");
    }
    if (onSql())
        runSql("DROP TABLE " + std::string(table));
}

void FirmTest::makeRootUnlistable() const {
    namespace fs = std::filesystem;
    constexpr fs::perms writing = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    constexpr fs::perms reading = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // The root comes last, since walking through it needs the read permission that is then taken
    // away.
    for (const fs::directory_entry& found : fs::recursive_directory_iterator(root()))
        fs::permissions(found.path(), found.is_directory() ? fs::perms::all : writing, fs::perm_options::add);
    // This leaves write and search permission (0333): a file whose name is known can be opened,
    // but the folder cannot be listed.
    fs::permissions(root(), fs::perms::all & ~reading);
}

void FirmTest::runSql(const std::string& statement) const {
    // A connection of its own, closed at the end, makes the change come from outside the firm's
    // open database.
    sqlite3* database = nullptr;
    sqlite3_open((root() + "/firma.sqlite").c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, statement.c_str(), nullptr, nullptr, nullptr), 0) << statement;
    sqlite3_close(database);
}

void FirmTest::remake(const TableDefinition& table) const {
    dropTable(table.name);
    if (onSql()) {
        // The last member is left empty, so no keys are made: one could name a field that the new
        // layout lacks.
        const TableDefinition withoutKeys{table.name, table.scope, table.layout, {}};
        firmDatabase()->createTables({&withoutKeys, 1});
        return;
    }
    for (const std::string& file : filesOf(table))
        createDbfTable(file + ".dbf", table.layout);
}

// Paths come without an extension, so that callers can add `.dbf` or `.dbt`. With the years 2023
// and 2024 a yearly table gives two paths, any other table one.
std::vector<std::string> FirmTest::filesOf(const TableDefinition& table) const {
    if (!table.perYear())
        return {root() + '/' + table.name};
    std::vector<std::string> files;
    for (const int year : yearsUnderRoot(YearEntries::folders))
        files.push_back(nativePath(yearFolder(year) + table.name));
    return files;
}

ExpectAreaKept::ExpectAreaKept() : before_(areaState()) {}

// The comparison runs when the object dies, so it must be a named variable, declared before the
// code that it watches.
ExpectAreaKept::~ExpectAreaKept() {
    EXPECT_EQ(areaState(), before_) << "the selected area, its record, and the number of open areas";
}

// `PrintToStringParamName` puts this text into the names of the tests, so it must stay a plain
// word.
void PrintTo(FirmStorage storage, std::ostream* stream) {
    *stream << (storage == FirmStorage::sql ? "sql" : "files");
}

}  // namespace vostrel
