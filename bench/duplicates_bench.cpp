#include "bench_firm.hpp"
#include "platform/morwal/tables.hpp"
#include "ratio.hpp"

namespace vostrel::bench {
namespace {

constexpr int few = 1000;
constexpr int many = 100'000;
constexpr int repeated = 987;

/// Among as many posted entries as the argument says, the one that an entered entry repeats.
void duplicateByNumber(benchmark::State& state, FirmStorage storage) {
    const auto invoice = [](int number) {
        return BenchFirm::Fields{{"NUMER_DOK", "FV " + std::to_string(number) + "/2024"}, {"NAZWA_SKR", "ALFA"}};
    };
    const BenchFirm firm(storage);
    firm.fill("DZIENNIK", static_cast<int>(state.range(0)), invoice);
    addRow("WPISY", invoice(repeated));
    const OpenTable entered = OTWORZZBIOR("WPISY");
    const std::shared_ptr<Object> check = classObject("SprawdzDuplikat").send("new").object();
    check->send("uzpelnijZDB", Value(), "WPISY");

    if (check->send("sprawdz").array().size() != 1)
        state.SkipWithError("the duplicate was not found");
    for (auto _ : state)
        benchmark::DoNotOptimize(check->send("sprawdz"));
}
BENCHMARK_CAPTURE(duplicateByNumber, files, FirmStorage::files)->Arg(few)->Arg(many);
BENCHMARK_CAPTURE(duplicateByNumber, sql, FirmStorage::sql)->Arg(few)->Arg(many);

const Ratio onFiles("duplicate check by number on files, 100,000 entries / 1,000", "duplicateByNumber/files/100000",
                    "duplicateByNumber/files/1000", atMost(2));
const Ratio onSql("duplicate check by number on SQL, 100,000 entries / 1,000", "duplicateByNumber/sql/100000",
                  "duplicateByNumber/sql/1000", atMost(2));

}  // namespace
}  // namespace vostrel::bench
