#include "ratio.hpp"

#include <iomanip>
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

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
        if (run.error_occurred)
            failed_.insert(nameOf(run));
        else if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
            seconds_[nameOf(run)] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

void RatioReporter::Finalize() {
    std::ostream& out = GetOutputStream();
    out << '\n';
    for (const Ratio& ratio : declaredRatios())
        if (seconds_.contains(ratio.numerator) && seconds_.contains(ratio.denominator) &&
            !print(out, ratio, seconds_[ratio.numerator] / seconds_[ratio.denominator]))
            ++missed_;
    if (!allGoalsMet())
        out << '\n'
            << missed_ << " of the ratios missed their goals, and " << failed_.size() << " of the benchmarks failed\n";
}

}  // namespace vostrel::bench
