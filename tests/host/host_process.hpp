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

/// vostrel-host on a terminal of its own, as a person types to it. It is killed at the end of the scope.
class TerminalSession {
public:
    TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;
    ~TerminalSession();

    /// Why the host could not be given a terminal; empty when it has one.
    const std::string& unavailable() const { return unavailable_; }

    /// As typed on the keyboard: "\x04" is Ctrl-D.
    void type(std::string_view keys) const;
    /// All that the terminal shows until `text` has appeared, with it and without carriage returns;
    /// all that came when it does not appear within seconds.
    std::string readUntil(std::string_view text) const;
    /// Waits for the end of the host.
    int status();

private:
    int terminal_ = -1;
    int process_ = -1;
    std::string unavailable_;
};

}  // namespace vostrel
