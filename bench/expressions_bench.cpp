#include "platform/runtime/expression.hpp"
#include "platform/runtime/runtime.hpp"
#include "ratio.hpp"

namespace vostrel::bench {
namespace {

// A posting condition of the kind that a user stores and that is asked of every entry of a month.
constexpr std::string_view condition =
    R"(nTyp = 2 .AND. Upper(AllTrim(cNumer)) $ "FV|FA|RR" .OR. (nKwota > 1000 .AND. !Empty(cNumer)))";

void prepare() {
    evaluate("nTyp := 2");
    evaluate(R"(cNumer := "  fv  ")");
    evaluate("nKwota := 1234.56");
}

void conditionParsedOnce(benchmark::State& state) {
    const Runtime runtime;
    prepare();
    const Expression parsed(condition);
    for (auto _ : state)
        benchmark::DoNotOptimize(parsed.evaluate());
}
BENCHMARK(conditionParsedOnce);

void conditionParsedEachTime(benchmark::State& state) {
    const Runtime runtime;
    prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluate(condition));
}
BENCHMARK(conditionParsedEachTime);

const Ratio parsedOnce("a stored condition parsed once / parsed at each evaluation", "conditionParsedOnce",
                       "conditionParsedEachTime", atMost(0.5));

}  // namespace
}  // namespace vostrel::bench
