#include "bench_firm.hpp"
#include "ratio.hpp"

namespace vostrel::bench {
namespace {

/// Asks for identifiers that are not in use, so that every table of every year is searched.
void istniejeUID(benchmark::State& state, FirmStorage storage) {
    const BenchFirm firm(storage);
    firm.fill("DZIENNIK", static_cast<int>(state.range(0)), [](int number) {
        return BenchFirm::Fields{{"UID", std::to_string(number)}};
    });
    Class& entries = classObject("FunkcjeKsiegowe");
    if (!entries.send("istniejeUID", "1").logical() || entries.send("istniejeUID", "x").logical())
        state.SkipWithError("a wrong answer");

    int number = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(entries.send("istniejeUID", std::to_string(++number) + 'x'));
}

BENCHMARK_CAPTURE(istniejeUID, files, FirmStorage::files)->Arg(1000)->Arg(100'000)->Iterations(20'000);
BENCHMARK_CAPTURE(istniejeUID, sql, FirmStorage::sql)->Arg(1000)->Arg(100'000)->Iterations(20'000);

const Ratio files("istniejeUID on files, 100,000 entries / 1,000", "istniejeUID/files/100000", "istniejeUID/files/1000",
                  atMost(2));
const Ratio sql("istniejeUID on SQL, 100,000 entries / 1,000", "istniejeUID/sql/100000", "istniejeUID/sql/1000",
                atMost(2));

}  // namespace
}  // namespace vostrel::bench
