// Loads the library as a host does. A benchmark that sends messages keeps a Runtime of its own.
// Ends with status 1 when a goal is missed, and 2 for an argument that it does not know.

#include "platform/runtime/loaded_library.hpp"
#include "ratio.hpp"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const vostrel::LoadedLibrary library(VOSTREL_LIBRARY);
    vostrel::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.allGoalsMet() ? 0 : 1;
}
