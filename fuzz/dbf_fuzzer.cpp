// The input is a table's file, and after the first "<DBT>" its memo file. Whatever they hold, reading, searching
// and appending either work or raise a RuntimeError, and what was appended reads back.
//
//     mkdir corpus && build/fuzz/fuzz/dbf_fuzzer corpus fuzz/dbf_seeds -max_total_time=60

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/runtime/runtime.hpp"
#include "platform/runtime/scope_exit.hpp"
#include "platform/storage/dbf/dbf_storage.hpp"

namespace vostrel {
namespace {

constexpr std::string_view separator = "<DBT>";

// Ends the process, since a RuntimeError thrown from here would be swallowed by the catch in
// LLVMFuzzerTestOneInput and the broken rule would go unnoticed.
void require(bool holds) {
    if (!holds)
        std::abort();
}

// The temporary stream closes at the end of the statement, so the file is complete before a table
// is opened on it.
void save(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// A record is found by each of its values.
void searchByEveryField(Table& table, Cursor& record) {
    for (std::size_t field = 0; field < record.layout().size(); ++field) {
        const std::string& name = record.layout()[field].name;
        const Value value = record.read(field);
        for (const bool byDigits : {false, true}) {
            const Condition condition{name, &value, byDigits};
            // A condition knows its field by name alone. With fields A, B, A the third has
            // find(name) == 0, not 2, so it is not searched.
            const bool isFirstOfItsName = record.layout().find(name) == field;
            require(!isFirstOfItsName || table.find({&condition, 1}) != nullptr);
        }
    }
}

void appendCopy(Table& table, Cursor& record) {
    std::vector<Change> values;
    for (std::size_t field = 0; field < record.layout().size(); ++field)
        values.push_back({field, record.read(field)});
    const auto copy = table.open();
    // Held until the function returns, so the values are read back under the lock.
    const Lock lock = copy->append(values);
    for (const auto& [field, value] : values)
        require(copy->read(field) == value);
}

void exercise(const std::string& path) {
    const auto table = findDbfTable(path);
    for (const auto record = table->open(); !record->atEnd(); record->skip())
        searchByEveryField(*table, *record);
    // Comes after the walk, so that the walk does not meet the copy. An empty table gets none.
    if (const auto first = table->open(); !first->atEnd())
        appendCopy(*table, *first);
}

}  // namespace
}  // namespace vostrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vostrel;
    namespace fs = std::filesystem;

    const fs::path folder = fs::temp_directory_path() / ("vostrel-dbf-fuzzer-" + std::to_string(getpid()));
    fs::create_directory(folder);
    // Declared before the Runtime and so run after its destruction, also when an exception leaves
    // the function.
    const ScopeExit cleaning([&] { fs::remove_all(folder); });

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t tableEnd = input.find(separator);
    // Without a separator tableEnd is npos and substr takes the whole input. With one at 2, the
    // table gets bytes 0 and 1, and the memo file those from 7 on.
    save(folder / "T.dbf", input.substr(0, tableEnd));
    if (tableEnd != std::string_view::npos)
        save(folder / "T.dbt", input.substr(tableEnd + separator.size()));

    const Runtime runtime;
    try {
        exercise(folder / "T.dbf");
    } catch (const RuntimeError&) {
    }
    return 0;
}
