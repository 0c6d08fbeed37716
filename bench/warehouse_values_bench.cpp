#include "bench_firm.hpp"
#include "ratio.hpp"

namespace vostrel::bench {
namespace {

using Fields = BenchFirm::Fields;

constexpr int few = 2000;
constexpr int many = 200'000;
constexpr int linesOfDocument = 10;
constexpr int linesOfItem = 50;
constexpr int year = 2024;
constexpr Date midyear(year, 7, 1);

/// Receipts and invoices in turn, spread over the year. Numbers start at 1, as a firm's do.
Fields documentKey(int document, int documents) {
    return {{"SYMBOL", document % 2 == 0 ? "PZ " : "FA "},
            {"NUMER", document + 1},
            {"DATA_DOK", Date(year, 1, 1) + document * 365 / documents}};
}

/// Each item is on one line of documents that lie evenly apart. Those of the item "0" are all receipts, and its
/// stock is more than they explain, so that each of them is read.
void fillWarehouse(const BenchFirm& firm, int lines) {
    const int documents = lines / linesOfDocument;
    const int items = lines / linesOfItem;
    firm.fill("TOWAR", items, [](int number) {
        return Fields{{"MAGAZYN", "01"}, {"INDEX", std::to_string(number - 1)}, {"TOWAR", true}, {"STAN", 1000}};
    });
    firm.fill("OBROTYD", documents, [&](int number) { return documentKey(number - 1, documents); });
    firm.fill("OBROTYT", lines, [&](int number) {
        Fields line = documentKey((number - 1) / linesOfDocument, documents);
        line.insert(line.end(), {{"MAGAZYN", "01"},
                                 {"INDEX", std::to_string((number - 1) % items)},
                                 {"ILOSC", 2},
                                 {"CENA", 19.99_dec},
                                 {"STAWKAVAT", 22}});
        return line;
    });
}

/// Among as many lines as the benchmark's argument says. One call goes untimed, to build the indexes.
template <class... Values>
void measure(benchmark::State& state, FirmStorage storage, std::string_view message, const Values&... arguments) {
    const BenchFirm firm(storage);
    fillWarehouse(firm, static_cast<int>(state.range(0)));
    Class& warehouse = classObject("FunkcjeMagazynu");
    if (warehouse.send(message, arguments...).empty())
        state.SkipWithError("the answer is empty");
    for (auto _ : state)
        benchmark::DoNotOptimize(warehouse.send(message, arguments...));
}

void documentValue(benchmark::State& state, FirmStorage storage) {
    measure(state, storage, "wartoscDokumentuBrutto", year, "FA ", 0, 102);
}

void stock(benchmark::State& state, FirmStorage storage) {
    measure(state, storage, "stan", "01", "0", midyear);
}

void fifoLayers(benchmark::State& state, FirmStorage storage) {
    measure(state, storage, "stanFifo", "01", "0", midyear);
}

/// A fixed number of iterations, or the firm would be filled again for each trial run.
void fewAndMany(benchmark::internal::Benchmark* registered) {
    registered->Arg(few)->Arg(many)->Iterations(2000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(documentValue, files, FirmStorage::files)->Apply(fewAndMany);
BENCHMARK_CAPTURE(documentValue, sql, FirmStorage::sql)->Apply(fewAndMany);
BENCHMARK_CAPTURE(stock, files, FirmStorage::files)->Apply(fewAndMany);
BENCHMARK_CAPTURE(stock, sql, FirmStorage::sql)->Apply(fewAndMany);
BENCHMARK_CAPTURE(fifoLayers, files, FirmStorage::files)->Apply(fewAndMany);
BENCHMARK_CAPTURE(fifoLayers, sql, FirmStorage::sql)->Apply(fewAndMany);

Ratio growth(const std::string& name) {
    return {name + ", 200,000 lines / 2,000", name + "/200000", name + "/2000", atMost(2)};
}

const std::array ratios{growth("documentValue/files"), growth("documentValue/sql"), growth("stock/files"),
                        growth("stock/sql"),           growth("fifoLayers/files"),  growth("fifoLayers/sql")};

}  // namespace
}  // namespace vostrel::bench
