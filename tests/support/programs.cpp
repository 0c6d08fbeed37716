/*
 * Installs shell scripts as programs and waits for what they do. `RecordingProgram` writes its
 * arguments to a file beside itself, which `arguments()` waits for, reads and removes.
 * `RecordingBrowser` puts such a program first in `PATH`.
 */
#include "support/programs.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "platform/runtime/files.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {

using namespace std::literals;

void installProgram(const std::string& path, std::string_view script) {
    replaceFile(path, "#!/bin/sh\n" + std::string(script));
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    // The condition is asked again even after it has held, so it must stay true once it is.
    return condition();
}

RecordingProgram::RecordingProgram(const std::string& path) : record_(path + ".arguments") {
    // The list is written to a draft and then renamed, so the file that is waited for is complete
    // when it appears.
    installProgram(path, R"(for each; do printf '%s\0' "$each"; done > "$0.draft"; mv "$0.draft" "$0.arguments")");
}

std::vector<std::string> RecordingProgram::arguments() const {
    if (!eventually([this] { return pathExists(record_); }))
        throw std::runtime_error(record_ + ": the program was not started");
    // The `sv` suffix keeps the zero byte; as a plain C string the separator would be empty.
    std::vector<std::string> recorded = split(*readFile(record_), "\0"sv);
    // Each argument ends with a zero, so "a\0b\0" splits into "a", "b" and an empty last part.
    recorded.pop_back();
    // Without this the next call would answer the old run instead of waiting for a new one.
    removeFile(record_);
    return recorded;
}

RecordingBrowser::RecordingBrowser() : searchPath_(std::getenv("PATH")) {
    setenv("PATH", (folder_.path() + ':' + searchPath_).c_str(), 1);
}

RecordingBrowser::~RecordingBrowser() {
    setenv("PATH", searchPath_.c_str(), 1);
}

}  // namespace vostrel
