#include <sys/resource.h>

#include <cstdlib>

#include "bench_firm.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/presenter.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/files.hpp"
#include "ratio.hpp"

namespace vostrel::bench {
namespace {

constexpr Date issued{2024, 3, 5};

BenchFirm::Fields ofDocument(int number, const char* dateField, const BenchFirm::Fields& more) {
    BenchFirm::Fields fields{{"NAZWA_SKR", "KLIENT " + std::to_string(number % 500)},
                             {"NUMER_DOK", "FV " + std::to_string(number)},
                             {dateField, issued}};
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

/// Posts as many open receivables as the benchmark's argument says, and answers that number.
int postEntries(const BenchFirm& firm, const benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    fixToday(issued);
    firm.fill("DZIENNIK", count, [](int number) {
        return ofDocument(number, "DATA",
                          {{"NAZWA_PEL", "Hurtownia Nabiału"},
                           {"ROZL_TYP", 1},
                           {"REJESTR", 1},
                           {"BRUTTO", 123},
                           {"NETTO22", 100},
                           {"VAT22", 23},
                           {"TERMIN_P", issued + 14}});
    });
    return count;
}

/// The peak of memory is the whole process's, so it tells of a schedule only when that runs alone. The goal is 400 MB.
void schedule(benchmark::State& state, FirmStorage storage) {
    const BenchFirm firm(storage);
    const int count = postEntries(firm, state);
    for ([[maybe_unused]] auto iteration : state) {
        const Value rows = classObject("FunkcjeRozliczenia").send("przygotujTerminarzNaleznosciWPamieci");
        if (std::cmp_not_equal(rows.array().size(), count))
            state.SkipWithError("the schedule lacks rows");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Prints the entries with a storage's own tool, dbfdump of shapelib or the sqlite3 shell; false when it failed.
bool printWithTool(const BenchFirm& firm, FirmStorage storage) {
    const std::string command = storage == FirmStorage::sql
                                    ? "sqlite3 '" + firm.databasePath() + "' 'SELECT * FROM DZIENNIK'"
                                    : "dbfdump '" + nativePath(KatalogDanych() + "DZIENNIK.dbf") + "'";
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

void printedByTool(benchmark::State& state, FirmStorage storage) {
    const BenchFirm firm(storage);
    postEntries(firm, state);
    for ([[maybe_unused]] auto iteration : state)
        if (!printWithTool(firm, storage))
            state.SkipWithError("needs the Debian packages shapelib and sqlite3");
}

/// The schedule against the sqlite3 shell's print of the same table, in turns.
void scheduleAgainstShell(benchmark::State& state) {
    const BenchFirm firm(FirmStorage::sql);
    const int count = postEntries(firm, state);
    const auto schedule = [&] {
        const Value rows = classObject("FunkcjeRozliczenia").send("przygotujTerminarzNaleznosciWPamieci");
        if (std::cmp_not_equal(rows.array().size(), count))
            state.SkipWithError("the schedule lacks rows");
    };
    timeInTurns(state, schedule, [&] {
        if (!printWithTool(firm, FirmStorage::sql))
            state.SkipWithError("needs the Debian package sqlite3");
    });
}

struct AgreeingUser : Presenter {
    Answer ask(const Question& /*question*/) override { return {.yes = true}; }
};

/// Every entry has a payment that it does not show yet.
void maintenanceRun(benchmark::State& state, FirmStorage storage) {
    const BenchFirm firm(storage);
    firm.fill("ZAPLATK", postEntries(firm, state), [](int number) {
        return ofDocument(number, "DATA_DOK", {{"KWOTA", 50}});
    });
    AgreeingUser user;
    const auto inUse = usePresenter(user);
    for ([[maybe_unused]] auto iteration : state)
        classObject("FunkcjeRozliczenia").send("aktualizujZaplaconoWszystkichDokumentow");
}

BENCHMARK_CAPTURE(schedule, files, FirmStorage::files)->Arg(10'000)->Arg(100'000)->Iterations(3);
BENCHMARK_CAPTURE(schedule, sql, FirmStorage::sql)->Arg(10'000)->Arg(100'000)->Iterations(3);
BENCHMARK_CAPTURE(printedByTool, files, FirmStorage::files)->Arg(100'000)->Iterations(3);
BENCHMARK(scheduleAgainstShell)->Arg(100'000)->Iterations(7)->UseManualTime();
// A run leaves the entries in step, so each repetition starts on a new firm.
BENCHMARK_CAPTURE(maintenanceRun, files, FirmStorage::files)
    ->Arg(2000)
    ->Arg(20'000)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(maintenanceRun, sql, FirmStorage::sql)
    ->Arg(2000)
    ->Arg(20'000)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

const Ratio scheduleOnFiles("A schedule on files, 100,000 entries / 10,000", "schedule/files/100000",
                            "schedule/files/10000", atMost(13));
const Ratio scheduleOnSql("A schedule on SQL, 100,000 entries / 10,000", "schedule/sql/100000", "schedule/sql/10000",
                          atMost(13));
const Ratio againstDbfdump("A schedule on files / dbfdump", "schedule/files/100000", "printedByTool/files/100000",
                           atMost(1));
const Ratio againstShell("A schedule on SQL / the sqlite3 shell", "scheduleAgainstShell/100000/manual_time", atMost(2));
const Ratio runOnFiles("Paid amounts brought into step on files, 20,000 entries / 2,000",
                       "maintenanceRun/files/20000/repeats:3", "maintenanceRun/files/2000/repeats:3", atMost(13));
const Ratio runOnSql("Paid amounts brought into step on SQL, 20,000 entries / 2,000",
                     "maintenanceRun/sql/20000/repeats:3", "maintenanceRun/sql/2000/repeats:3", atMost(13));

}  // namespace
}  // namespace vostrel::bench
