#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temporary_folder.hpp"

// Real programs for the code under test to start.
namespace vostrel {

/// Makes a program of a shell script.
void installProgram(const std::string& path, std::string_view script);

/// Waits for what another process does; false when it has not happened in half a minute.
bool eventually(const std::function<bool()>& condition);

/// A program that only writes down its arguments.
class RecordingProgram {
public:
    explicit RecordingProgram(const std::string& path);

    /// Waits for a run, and answers the arguments that it got.
    std::vector<std::string> arguments() const;

private:
    std::string record_;
};

/// Stands in for the user's web browser until the end of the scope.
class RecordingBrowser {
public:
    RecordingBrowser();
    ~RecordingBrowser();

    std::vector<std::string> arguments() const { return opener_.arguments(); }

private:
    std::string searchPath_;
    TemporaryFolder folder_;
    RecordingProgram opener_{folder_ / "xdg-open"};
};

}  // namespace vostrel
