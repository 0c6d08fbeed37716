#include "bench_firm.hpp"
#include "platform/morwal/tables.hpp"
#include "ratio.hpp"

namespace vostrel::bench {
namespace {

/// One month's write-off of a whole register, of which every tenth asset counts against the de minimis limit.
void monthOfRegister(benchmark::State& state, FirmStorage storage) {
    const BenchFirm firm(storage);
    const auto assets = static_cast<int>(state.range(0));
    firm.fill("SRODKI", assets, [](int number) {
        return BenchFirm::Fields{{"NR_INWEN", std::to_string(number)},
                                 {"AMORTYZ", 1},
                                 {"ST_AMORT", 14},
                                 {"WSKAZNIK", 1},
                                 {"WART_POCZ", 10'000 + number},
                                 {"DATA_ZAK", Date(2023, 11, 20)},
                                 {"DATA_PRZ", Date(2024, 1, 10)},
                                 {"PIECDZIES", number % 10 == 0}};
    });
    firm.fill("DOKUMENT", assets, [](int number) {
        return BenchFirm::Fields{{"NR_INWEN", std::to_string(number)}, {"DOKUMENT", "OT"}, {"ROZLICZ", true}};
    });

    Class& depreciation = classObject("FunkcjeAmortyzacji");
    for ([[maybe_unused]] auto iteration : state) {
        Value deMinimisSum = 0;
        for ([[maybe_unused]] const RowView& asset : OTWORZZBIOR("SRODKI"))
            deMinimisSum = depreciation.send("przelicz", 2024, 5, true, Value(), deMinimisSum).array().at(4);
    }
}

BENCHMARK_CAPTURE(monthOfRegister, files, FirmStorage::files)->Arg(500)->Arg(5000)->Iterations(5);
BENCHMARK_CAPTURE(monthOfRegister, sql, FirmStorage::sql)->Arg(500)->Arg(5000)->Iterations(5);

const Ratio files("A month's write-offs on files, 5,000 assets / 500", "monthOfRegister/files/5000",
                  "monthOfRegister/files/500", atMost(13));
const Ratio sql("A month's write-offs on SQL, 5,000 assets / 500", "monthOfRegister/sql/5000",
                "monthOfRegister/sql/500", atMost(13));

}  // namespace
}  // namespace vostrel::bench
