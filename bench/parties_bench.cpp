#include <utility>

#include "bench_firm.hpp"
#include "platform/morwal/data_folders.hpp"
#include "ratio.hpp"

namespace vostrel::bench {
namespace {

constexpr int few = 2000;
constexpr int many = 20'000;

/// Five years of as many entries as the argument says, a tenth of them of the contractor that is renamed to and fro.
void renameContractor(benchmark::State& state, FirmStorage storage) {
    const std::vector years{2020, 2021, 2022, 2023, 2024};
    const auto named = [](int number) { return BenchFirm::Fields{{"NAZWA_SKR", "K" + std::to_string(number % 10)}}; };
    const BenchFirm firm(storage);
    createFirm(KatalogKorzenia(), years, storage);
    for (const int year : years)
        firm.fill("WPISY", static_cast<int>(state.range(0)), named, year);

    std::string from = "K0";
    std::string to = "NOWY";
    addRow("KLIENT", {{"NAZWA_SKR", from}});
    addRow("KLIENT", {{"NAZWA_SKR", to}});
    const auto rename = [&] {
        classObject("Kontrahent").send("zmienNaSpecjalnego", from, to, true, false);
        std::swap(from, to);
    };
    rename();  // builds the indexes, which would weigh more on the size that gets fewer iterations
    for (auto _ : state)
        rename();
}
BENCHMARK_CAPTURE(renameContractor, files, FirmStorage::files)->Arg(few)->Arg(many)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(renameContractor, sql, FirmStorage::sql)->Arg(few)->Arg(many)->Unit(benchmark::kMillisecond);

const Ratio onFiles("short-name change on files, 5 x 20,000 entries / 5 x 2,000", "renameContractor/files/20000",
                    "renameContractor/files/2000", atMost(13));
const Ratio onSql("short-name change on SQL, 5 x 20,000 entries / 5 x 2,000", "renameContractor/sql/20000",
                  "renameContractor/sql/2000", atMost(13));

}  // namespace
}  // namespace vostrel::bench
