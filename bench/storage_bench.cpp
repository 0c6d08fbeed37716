#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "allocations.hpp"
#include "bench_firm.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/runtime/files.hpp"
#include "platform/storage/dbf/binary_file.hpp"
#include "ratio.hpp"

namespace vostrel::bench {
namespace {

constexpr int few = 1000;
constexpr int many = 100'000;
constexpr int year = 2024;

struct EntryKey {
    std::string contractor;
    std::string document;
    Date date;
};

EntryKey keyOf(int number) {
    return {"KONTRAHENT " + std::to_string(number % 500), "FV " + std::to_string(number) + "/2024",
            Date(year, 1, 1) + number % 365};
}

/// A firm with as many entries as the benchmark's argument says, which are looked up all in turn, in random order.
class Entries {
public:
    Entries(FirmStorage storage, const benchmark::State& state) : firm_(storage) {
        firm_.fill("WPISY", static_cast<int>(state.range(0)), [&](int number) {
            const EntryKey& key = keys_.emplace_back(keyOf(number));
            return BenchFirm::Fields{
                {"NAZWA_SKR", key.contractor}, {"NUMER_DOK", key.document}, {"DATA", key.date}, {"BRUTTO", 123.45_dec}};
        });
        std::ranges::shuffle(keys_, std::mt19937());
    }

    const BenchFirm& firm() const { return firm_; }

    /// One round goes untimed, to build the index and warm the caches.
    void measure(benchmark::State& state, const std::function<void(const EntryKey&)>& lookup) const {
        std::ranges::for_each(keys_, lookup);
        std::size_t next = 0;
        for (auto _ : state)
            lookup(keys_[next++ % keys_.size()]);
    }

private:
    BenchFirm firm_;
    std::vector<EntryKey> keys_;
};

Query findEntry(const EntryKey& key) {
    return XQL("FROM WPISY WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA={4}", year, key.contractor,
               key.document, key.date);
}

void lookup(benchmark::State& state, FirmStorage storage) {
    Entries(storage, state).measure(state, [](const EntryKey& key) {
        benchmark::DoNotOptimize(findEntry(key)->number("BRUTTO"));
    });
}

void lookupAndWrite(benchmark::State& state, FirmStorage storage) {
    Entries(storage, state).measure(state, [](const EntryKey& key) {
        const Query entry = findEntry(key);
        entry->set("BRUTTO", entry->number("BRUTTO") + 1);
    });
}

/// The yardstick: the same database through SQLite's own interface. `columns` begins with the amount.
void bareSqlite(benchmark::State& state, const std::string& columns) {
    const Entries entries(FirmStorage::sql, state);
    sqlite3* database = nullptr;
    sqlite3_open_v2(entries.firm().databasePath().c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    const std::string text =
        "SELECT " + columns + " FROM WPISY WHERE NAZWA_SKR=?1 AND NUMER_DOK=?2 AND DATA=?3 AND ROK=?4";
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database, text.c_str(), -1, &select, nullptr);

    std::map<Date, std::string> isoDates;
    entries.measure(state, [&](const EntryKey& key) {
        std::string& date = isoDates[key.date];
        if (date.empty())
            date = key.date.toIso();
        sqlite3_bind_text(select, 1, key.contractor.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(select, 2, key.document.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(select, 3, date.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(select, 4, year);
        if (sqlite3_step(select) != SQLITE_ROW)
            throw RuntimeError("SQLite found no entry");
        do
            benchmark::DoNotOptimize(sqlite3_column_double(select, 0));
        while (sqlite3_step(select) == SQLITE_ROW);
        sqlite3_reset(select);
    });
    sqlite3_finalize(select);
    sqlite3_close(database);
}

/// A field of a row that stands in a work area, read by name again and again.
void readField(benchmark::State& state, FirmStorage storage, const std::string& table, const std::string& field,
               const Value& stored, std::size_t allocationsAllowed) {
    const BenchFirm firm(storage);
    firm.fill(table, 1000, [&](int /*number*/) { return BenchFirm::Fields{{field, stored}}; });
    const RowView row(findTable(table)->open());
    row.cursor().goTo(500);
    benchmark::DoNotOptimize(row.value(field));

    const std::size_t before = allocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(row.value(field));
    const auto perRead = static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["allocations a read"] = perRead;
    if (perRead > static_cast<double>(allocationsAllowed))
        state.SkipWithError("reading a field allocates more than its value");
}

/// Adds a record to a table as another program does: a copy of the last one, whose memo field points to a text
/// added at the end of the memo file.
void appendElsewhere(const std::string& table, std::string_view field, std::string_view text) {
    constexpr std::size_t blockSize = 512;
    constexpr std::size_t descriptorSize = 32;
    std::fstream records(table, std::ios::in | std::ios::out | std::ios::binary);
    const auto readAt = [](std::fstream& file, std::size_t offset, std::size_t count) {
        std::string bytes(count, '\0');
        file.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), static_cast<std::streamsize>(count));
        return bytes;
    };
    const auto writeAt = [](std::fstream& file, std::size_t offset, std::string_view bytes) {
        file.seekp(static_cast<std::streamoff>(offset)).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.flush();
    };
    const std::string preamble = readAt(records, 0, descriptorSize);
    const std::size_t count = dbf::fromLittleEndian(preamble.substr(4, 4));
    const std::size_t headerSize = dbf::fromLittleEndian(preamble.substr(8, 2));
    const std::size_t recordSize = dbf::fromLittleEndian(preamble.substr(10, 2));
    std::size_t offset = 1;
    std::size_t width = 0;
    for (std::size_t at = descriptorSize;; at += descriptorSize) {
        const std::string descriptor = readAt(records, at, descriptorSize);
        width = static_cast<unsigned char>(descriptor[16]);
        if (descriptor.substr(0, descriptor.find('\0')) == field)
            break;
        offset += width;
    }

    std::fstream memos(std::filesystem::path(table).replace_extension(".dbt"),
                       std::ios::in | std::ios::out | std::ios::binary);
    const std::size_t block = dbf::fromLittleEndian(readAt(memos, 0, 4));
    writeAt(memos, block * blockSize, std::string(text) + "\x1A\x1A");
    writeAt(memos, 0, dbf::toLittleEndian(block + (text.size() + 2 + blockSize - 1) / blockSize, 4));

    std::string record = readAt(records, headerSize + (count - 1) * recordSize, recordSize);
    const std::string pointer = std::to_string(block);
    record.replace(offset, width, std::string(width - pointer.size(), ' ') + pointer);
    writeAt(records, headerSize + count * recordSize, record + "\x1A");
    writeAt(records, 4, dbf::toLittleEndian(count + 1, 4));
}

/// Notes of entries, each read after another process has worked on the table. `meanwhile` does that work, and
/// answers which entry to read. A note that spans blocks is checked against where the next one starts.
void readNotes(benchmark::State& state, std::size_t length,
               const std::function<int(const std::string& table, int rows, int read)>& meanwhile) {
    const BenchFirm firm(FirmStorage::files);
    const int rows = static_cast<int>(state.range(0));
    const std::string note(length, 'n');
    firm.fill("WPISY", rows, [&](int /*number*/) { return BenchFirm::Fields{{"NOTATKI", note}}; });
    const std::string table = *findPath(KatalogDanych() + "WPISY.dbf");
    const RowView entry(findTable("WPISY")->open());
    benchmark::DoNotOptimize(entry.value("NOTATKI"));

    int read = 0;
    for (auto _ : state) {
        entry.cursor().goTo(meanwhile(table, rows, ++read));
        if (entry.value("NOTATKI").text().size() != length)
            state.SkipWithError("a note was read wrong");
    }
}

/// Notes of entries at scattered records, each read after another workstation has written to the table, as
/// `touch` shows a write.
void noteAfterOthersWrite(benchmark::State& state, std::size_t length) {
    std::mt19937 random;
    std::optional<std::filesystem::file_time_type> written;
    readNotes(state, length, [&](const std::string& table, int rows, int /*read*/) {
        written = written.value_or(std::filesystem::last_write_time(table)) + std::chrono::seconds(1);
        std::filesystem::last_write_time(table, *written);
        return std::uniform_int_distribution<int>(1, rows)(random);
    });
}

/// Notes read after another program has added an entry at the end of a large table: in turns that entry's, and
/// that of an entry at a scattered record. The appends are not timed.
void noteAfterOthersAppend(benchmark::State& state, std::size_t length) {
    std::mt19937 random;
    readNotes(state, length, [&](const std::string& table, int rows, int read) {
        state.PauseTiming();
        appendElsewhere(table, "NOTATKI", std::string(length, 'n'));
        state.ResumeTiming();
        return read % 2 == 1 ? rows + read : std::uniform_int_distribution<int>(1, rows)(random);
    });
}

/// Indexes for every key of the entries, against the size of the file that they index.
void indexMemory(benchmark::State& state) {
    const Entries entries(FirmStorage::files, state);
    const std::vector<std::pair<std::string, Value>> keys{
        {"NAZWA_SKR", "KONTRAHENT 1"}, {"NUMER_DOK", "FV 1/2024"}, {"UID", "A"}, {"KSEF_REF", "B"}, {"NIP", "C"}};
    for (auto _ : state) {
        const std::size_t before = bytesInUse();
        benchmark::DoNotOptimize(findEntry(keyOf(1))->number("BRUTTO"));
        for (const auto& [field, value] : keys)
            benchmark::DoNotOptimize(XQL("FROM WPISY WHERE " + field + "={1}", value));
        const auto fileSize = std::filesystem::file_size(*findPath(KatalogDanych() + "WPISY.dbf"));
        const double share = static_cast<double>(bytesInUse() - before) / static_cast<double>(fileSize);
        state.counters["indexes / file"] = share;
        if (share >= 1)
            state.SkipWithError("the indexes take more memory than the file's size");
    }
}

// A fixed number of iterations, or the firm would be filled again for each trial run.
BENCHMARK_CAPTURE(lookup, files, FirmStorage::files)->Arg(few)->Arg(many)->Iterations(500'000);
BENCHMARK_CAPTURE(lookup, sql, FirmStorage::sql)->Arg(many)->Iterations(100'000);
BENCHMARK_CAPTURE(bareSqlite, row, "BRUTTO, *")->Arg(many)->Iterations(100'000);
BENCHMARK_CAPTURE(bareSqlite, column, "BRUTTO")->Arg(many)->Iterations(100'000);
BENCHMARK_CAPTURE(lookupAndWrite, files, FirmStorage::files)->Arg(few)->Arg(many)->Iterations(100'000);
// A text of more than a few letters takes one allocation for itself; a number takes none.
const Value amount = 123.45_dec;
const Value name = "Zakład Usług Księgowych Żuraw spółka cywilna";
const Value rate = 4.3215_dec;
const Value shortNote = "Zapłacono gotówką";
const Value longNote = std::string(1300, 'x');
BENCHMARK_CAPTURE(readField, amount_files, FirmStorage::files, "WPISY", "BRUTTO", amount, 0);
BENCHMARK_CAPTURE(readField, amount_sql, FirmStorage::sql, "WPISY", "BRUTTO", amount, 0);
BENCHMARK_CAPTURE(readField, text_files, FirmStorage::files, "WPISY", "NAZWA_PEL", name, 1);
BENCHMARK_CAPTURE(readField, text_sql, FirmStorage::sql, "WPISY", "NAZWA_PEL", name, 1);
BENCHMARK_CAPTURE(readField, narrow_files, FirmStorage::files, "KURS", "KURS", rate, 0);
BENCHMARK_CAPTURE(readField, narrow_sql, FirmStorage::sql, "KURS", "KURS", rate, 0);
// A note is read from its file each time: opened, read, decoded.
BENCHMARK_CAPTURE(readField, short_note_files, FirmStorage::files, "WPISY", "NOTATKI", shortNote, 4);
BENCHMARK_CAPTURE(readField, long_note_files, FirmStorage::files, "WPISY", "NOTATKI", longNote, 8);
BENCHMARK(indexMemory)->Arg(many)->Iterations(1);
// A note of three blocks, and one that fills most of one block.
BENCHMARK_CAPTURE(noteAfterOthersWrite, three_blocks, 1300)->Arg(many)->Iterations(100);
BENCHMARK_CAPTURE(noteAfterOthersWrite, one_block, 400)->Arg(many)->Iterations(100);
BENCHMARK_CAPTURE(noteAfterOthersAppend, three_blocks, 1300)->Arg(many)->Iterations(100);

const Ratio files("SQLite's own lookup of a row / XQL on files", "bareSqlite/row/100000", "lookup/files/100000",
                  atLeast(3));
const Ratio sql("XQL on SQL / SQLite's own lookup of a row", "lookup/sql/100000", "bareSqlite/row/100000", atMost(2));
const Ratio growth("XQL on files, 100,000 rows / 1,000", "lookup/files/100000", "lookup/files/1000", atMost(1.5));
const Ratio growthWithWrites("XQL on files and a write, 100,000 rows / 1,000", "lookupAndWrite/files/100000",
                             "lookupAndWrite/files/1000", atMost(1.5));
// Were a whole record decoded for one of its fields, an entry of a hundred fields would cost many times a rate.
const Ratio decodedFiles("A field of an entry / of a rate, on files", "readField/amount_files",
                         "readField/narrow_files", atMost(1.5));
// Another workstation's write must not make this process read the whole table before it reads a long note.
const Ratio longNotes("A note of three blocks / of one, each after another's write, on files",
                      "noteAfterOthersWrite/three_blocks/100000", "noteAfterOthersWrite/one_block/100000", atMost(3));
// Nor an append: only the records added since are read for where their notes start.
const Ratio appendedNotes("A note of three blocks after another's append / of one after a write, on files",
                          "noteAfterOthersAppend/three_blocks/100000", "noteAfterOthersWrite/one_block/100000",
                          atMost(3));
const Ratio decodedSql("A field of an entry / of a rate, on SQL", "readField/amount_sql", "readField/narrow_sql",
                       atMost(3));

}  // namespace
}  // namespace vostrel::bench
