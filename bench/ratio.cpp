#include "ratio.hpp"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <optional>
#include <ostream>
#include <utility>

namespace vostrel::bench {
namespace {

std::vector<Ratio>& declaredRatios() {
    static std::vector<Ratio> ratios;
    return ratios;
}

std::string nameOf(const benchmark::BenchmarkReporter::Run& run) {
    benchmark::BenchmarkName name = run.run_name;
    name.iterations.clear();
    return name.str();
}

/// Whether the ratio met its goal.
bool print(std::ostream& out, const Ratio& ratio, double measured) {
    const auto [kind, limit] = ratio.goal;
    const bool isFloor = kind == Goal::Kind::atLeast;
    const bool met = isFloor ? measured >= limit : measured <= limit;
    out << std::fixed << std::setprecision(2) << (met ? "met   " : "MISSED") << std::setw(10) << measured
        << (isFloor ? "  >=" : "  <=") << std::setw(7) << limit << "  " << ratio.title << '\n';
    return met;
}

}  // namespace

Ratio::Ratio(std::string description, std::string numeratorName, std::string denominatorName, Goal ratioGoal)
    : title(std::move(description)),
      numerator(std::move(numeratorName)),
      denominator(std::move(denominatorName)),
      goal(ratioGoal) {
    declaredRatios().push_back(*this);
}

Ratio::Ratio(std::string description, std::string benchmarkName, Goal ratioGoal)
    : Ratio(std::move(description), std::move(benchmarkName), "", ratioGoal) {}

void timeInTurns(benchmark::State& state, const std::function<void()>& numerator,
                 const std::function<void()>& denominator) {
    using Clock = std::chrono::steady_clock;
    const auto timed = [](const std::function<void()>& body) {
        const Clock::time_point start = Clock::now();
        body();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    std::vector<double> ratios;
    for ([[maybe_unused]] auto iteration : state) {
        const bool numeratorFirst = ratios.size() % 2 == 0;
        const double first = timed(numeratorFirst ? numerator : denominator);
        const double second = timed(numeratorFirst ? denominator : numerator);
        const auto [above, below] = numeratorFirst ? std::pair(first, second) : std::pair(second, first);
        state.SetIterationTime(above);
        ratios.push_back(above / below);
    }
    std::ranges::sort(ratios);
    const std::size_t middle = ratios.size() / 2;
    if (!ratios.empty())
        state.counters["ratio"] = ratios.size() % 2 == 1 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
        if (run.error_occurred)
            failed_.insert(nameOf(run));
        else if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
            seconds_[nameOf(run)] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (const auto ratio = run.counters.find("ratio"); ratio != run.counters.end())
                measured_[nameOf(run)] = ratio->second.value;
        }
}

void RatioReporter::Finalize() {
    std::ostream& out = GetOutputStream();
    out << '\n';
    for (const Ratio& ratio : declaredRatios()) {
        std::optional<double> measured;
        if (ratio.denominator.empty() && measured_.contains(ratio.numerator))
            measured = measured_[ratio.numerator];
        else if (seconds_.contains(ratio.numerator) && seconds_.contains(ratio.denominator))
            measured = seconds_[ratio.numerator] / seconds_[ratio.denominator];
        if (measured && !print(out, ratio, *measured))
            ++missed_;
    }
    if (!allGoalsMet())
        out << '\n'
            << missed_ << " of the ratios missed their goals, and " << failed_.size() << " of the benchmarks failed\n";
}

}  // namespace vostrel::bench
