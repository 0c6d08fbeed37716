/*
 * Gives the table tests a fresh PROBA.dbf with its memo file in a temporary folder, and short ways
 * to add, find and read records. The helpers that open or search look the table up by its path on
 * each call, so a test meets whatever file is there at that moment. Patching goes round the
 * storage code to the raw bytes, so the sizes here must agree with the layout.
 */
#pragma once

#include <fstream>

#include "platform/runtime/files.hpp"
#include "platform/runtime/row.hpp"
#include "platform/runtime/text.hpp"
#include "platform/storage/dbf/dbf_storage.hpp"
#include "support/messages.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {

/// A test with one table that has a field of each type, made but not yet opened.
class DbfTest : public ::testing::Test {
protected:
    // The general part, one descriptor for each of the five fields and the end mark: 32 + 5 * 32 +
    // 1 = 193.
    static constexpr std::size_t headerSize = 193;
    // The deletion mark, then the widths of the fields: 1 + 12 + 8 + 8 + 1 + 10 = 40.
    static constexpr std::size_t recordSize = 40;

    DbfTest() { createDbfTable(path, layout); }

    RowView open() const { return RowView(findDbfTable(path)->open()); }

    RowView at(int number) const {
        const RowView row = open();
        row.cursor().goTo(number);
        return row;
    }

    int add(const std::vector<FieldValue>& values) const {
        const RowView row = open();
        const Lock lock = row.cursor().append(row.changes(values));
        return row.recordNumber();
    }

    /// The numbers of the records that have all the values.
    std::vector<int> found(const std::vector<FieldValue>& values, bool byDigits = false) const {
        std::vector<Condition> conditions;
        for (const FieldValue& wanted : values)
            conditions.push_back({wanted.field, &wanted.value, byDigits});
        std::vector<int> numbers;
        for (const auto rows = findDbfTable(path)->find(conditions); rows && !rows->atEnd(); rows->skip())
            numbers.push_back(rows->recordNumber());
        return numbers;
    }

    /// Writes into a file as another program would.
    static void patch(const std::string& file, std::size_t offset, std::string_view bytes) {
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(std::streamoff(offset)) << bytes;
    }

    // Records count from 1, and the last 1 steps over the deletion mark: KWOTA of record 1 is at
    // 193 + 0 + 1 + 12 = 206.
    std::size_t offsetOf(std::size_t record, std::string_view field) const {
        std::size_t offset = headerSize + (record - 1) * recordSize + 1;
        for (std::size_t before = 0; before < layout.find(field); ++before)
            offset += static_cast<std::size_t>(layout[before].width);
        return offset;
    }

    std::string bothFiles() const { return readFile(path).value_or("") + readFile(memoPath).value_or(""); }

    // Must stay before the paths, which are built from it in the order of declaration.
    const TemporaryFolder folder;
    const std::string path = folder / "PROBA.dbf";
    const std::string memoPath = folder / "PROBA.dbt";
    const Layout layout{{{"NAZWA", FieldType::text, 12},
                         {"KWOTA", FieldType::number, 8, 2},
                         {"DATA", FieldType::date, 8},
                         {"VAT", FieldType::logical, 1},
                         {"OPIS", FieldType::memo, 10}}};
};

}  // namespace vostrel
