#include "platform/runtime/decimal.hpp"
#include "ratio.hpp"

namespace vostrel::bench {
namespace {

/// The arithmetic of an amount as the rules do it: a net value, a rate, a monthly part.
void arithmetic(benchmark::State& state, Decimal (*operation)(const Decimal&)) {
    Decimal amount = 123'456.78_dec;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amount);
        benchmark::DoNotOptimize(operation(amount));
    }
}

BENCHMARK_CAPTURE(arithmetic, sum, [](const Decimal& amount) { return amount + 0.01_dec; });
BENCHMARK_CAPTURE(arithmetic, product, [](const Decimal& amount) { return amount * 0.23_dec; });
BENCHMARK_CAPTURE(arithmetic, wideProduct,
                  [](const Decimal& amount) { return amount * 1'234'567'890.1234567890123_dec; });
BENCHMARK_CAPTURE(arithmetic, quotientThatEnds, [](const Decimal& amount) { return amount / 100; });
BENCHMARK_CAPTURE(arithmetic, quotientThatDoesNotEnd, [](const Decimal& amount) { return amount / 7; });
BENCHMARK_CAPTURE(arithmetic, productOfAQuotient, [](const Decimal& amount) { return (amount / 7 * 100).rounded(2); });

const Ratio quotient("a quotient that does not end / a product of amounts", "arithmetic/quotientThatDoesNotEnd",
                     "arithmetic/product", atMost(20));
const Ratio wide("a product of 31 digits / one of amounts", "arithmetic/wideProduct", "arithmetic/product", atMost(5));

}  // namespace
}  // namespace vostrel::bench
