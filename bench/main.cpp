// Loads the library as a host does. A benchmark that sends messages keeps a Runtime of its own.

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
}
