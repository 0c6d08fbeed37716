#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"
#include "ratio.hpp"

namespace vostrel::bench {
namespace {

/// Sends the last method of a class that has as many as the argument says.
void sendMessage(benchmark::State& state) {
    const Runtime runtime;
    const auto name = [](std::int64_t number) { return "metoda" + std::to_string(10'000 + number); };
    Module module;
    module.defineClass("Probna", [&](ClassBuilder& c) {
        for (std::int64_t number = 1; number <= state.range(0); ++number)
            c.method(
                name(number), +[] { return true; });
    });
    Class& receiver = classObject("Probna");
    const std::string message = name(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(receiver.send(message));
}
BENCHMARK(sendMessage)->Arg(10)->Arg(1000);

const Ratio growth("a message to a class of 1,000 methods / of 10", "sendMessage/1000", "sendMessage/10", atMost(1.5));

}  // namespace
}  // namespace vostrel::bench
