// The input is a stored return's file. Whatever it holds, reading it raises nothing, and a value that can be
// decoded from it is written back as bytes that decode to the same value.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/runtime/runtime.hpp"
#include "platform/runtime/serialisation.hpp"

namespace vostrel {
namespace {

std::optional<std::string> rewritten(std::string_view bytes) {
    try {
        return serialise(deserialise(bytes, {"ZVZestawFormularzy"}));
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

void readAsStoredReturn(std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path path = fs::temp_directory_path() / ("vostrel-fuzzer-" + std::to_string(getpid()) + ".pit");
    std::ofstream(path, std::ios::binary) << bytes;
    Class& zelvana = classObject("Zelvana");
    if (const Value entry = zelvana.send("WczytajInformacjeOZestawieniu", path.string()); !entry.isNil())
        zelvana.send("ZInfoZestawieniaDataModyfikacji", entry);
    fs::remove(path);
}

}  // namespace
}  // namespace vostrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vostrel;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const Runtime runtime;
    readAsStoredReturn(input);
    if (const auto bytes = rewritten(input); bytes && rewritten(*bytes) != bytes)
        std::abort();
    return 0;
}
