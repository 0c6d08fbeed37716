/*
 * Gives the host its registry values, native paths and file stamps, each worked out afresh from
 * disk or from the argument.
 */
#include "platform/morwal/system.hpp"

#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/ini_text.hpp"
#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) {
    m.function("QUERYREGISTRY", QUERYREGISTRY);
    m.function("NORMALIZEDIR", NORMALIZEDIR);
    m.function("GETDATEANDTIMEOFFILE", GETDATEANDTIMEOFFILE);
});

}  // namespace

std::string QUERYREGISTRY(const Decimal& /*rootKey*/, std::string_view key, std::string_view name) {
    // A missing file is read as an empty text, so the lookup still runs and no error is raised
    // here.
    return IniText(readFile(KatalogProgramu() + "/Rejestr.ini").value_or("")).get(key, name);
}

std::string NORMALIZEDIR(std::string_view path) {
    return nativePath(path);
}

std::int64_t GETDATEANDTIMEOFFILE(std::string_view path) {
    const std::optional<FileStatus> status = fileStatus(path);
    // The count is in raw ticks of the clock, fit for comparing stamps but not to be read as
    // seconds.
    return status ? status->changed.time_since_epoch().count() : 0;
}

}  // namespace vostrel
