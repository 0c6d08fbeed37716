#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// Speed is stated as ratios between benchmarks of one run, which hold from one machine to the next.
namespace vostrel::bench {

struct Goal {
    enum class Kind { atLeast, atMost };

    Kind kind;
    double limit;
};

constexpr Goal atLeast(double limit) {
    return {Goal::Kind::atLeast, limit};
}

constexpr Goal atMost(double limit) {
    return {Goal::Kind::atMost, limit};
}

/// The time of an iteration of one benchmark over that of another, printed after a run that had both.
/// Declared beside them, with their names as the run prints them, less any "/iterations:":
///
///     const Ratio growth("lookup, large table / small", "lookup/100000", "lookup/1000", atMost(1.5));
struct Ratio {
    Ratio(std::string description, std::string numeratorName, std::string denominatorName, Goal ratioGoal);
    /// One that a benchmark measures itself, with `timeInTurns`.
    Ratio(std::string description, std::string benchmarkName, Goal ratioGoal);

    std::string title;
    std::string numerator;
    std::string denominator;
    Goal goal;
};

/// Times two bodies in turns, a round for each iteration, the one first in a round and the other in the next, so that
/// a change of the machine's load falls on both alike. The iteration's time is the numerator's, for a benchmark with
/// `UseManualTime`, and the median of the rounds' ratios is its counter "ratio".
void timeInTurns(benchmark::State& state, const std::function<void()>& numerator,
                 const std::function<void()>& denominator);

/// The usual table, and after it the ratios against their goals. Of repetitions it takes the median.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    /// False when a ratio missed its goal or a benchmark failed: some check their own goals, such as memory.
    bool allGoalsMet() const { return missed_ == 0 && failed_.empty(); }

private:
    std::map<std::string, double> seconds_;
    std::map<std::string, double> measured_;
    std::set<std::string> failed_;
    int missed_ = 0;
};

}  // namespace vostrel::bench
