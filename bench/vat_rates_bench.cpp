#include "platform/runtime/runtime.hpp"
#include "ratio.hpp"

namespace vostrel::bench {
namespace {

/// Asks about the standard rate of a line sold to Germany under a transaction type.
void askVatRate(benchmark::State& state, std::string_view message, int transactionType) {
    const Runtime runtime;
    Class& rates = classObject("StawkiVAT");
    for (auto _ : state)
        benchmark::DoNotOptimize(rates.send(message, 22, Date(2024, 5, 10), 0, true, transactionType, "DE"));
}
BENCHMARK_CAPTURE(askVatRate, keysOnly, "wszystkieStawki", 0);
BENCHMARK_CAPTURE(askVatRate, domestic, "wartosc", 0);
BENCHMARK_CAPTURE(askVatRate, distanceSale, "wartosc", 21);

const Ratio domestic("a domestic VAT rate / a message that looks nothing up", "askVatRate/domestic",
                     "askVatRate/keysOnly", atMost(3));
const Ratio abroad("an EU country's VAT rate / a domestic one", "askVatRate/distanceSale", "askVatRate/domestic",
                   atMost(2));

}  // namespace
}  // namespace vostrel::bench
