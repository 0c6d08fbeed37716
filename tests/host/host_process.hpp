#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vostrel {

struct HostRun {
    int status;  ///< as a shell reports it: 128 and more after a signal
    std::string output;
    std::string errors;

    /// The lines of standard output, without their ends.
    std::vector<std::string> lines() const;
};

/// Runs vostrel-host to its end, with `input` as its standard input.
HostRun runHost(const std::vector<std::string>& arguments, std::string_view input = "");

}  // namespace vostrel
