/*
 * Runs the program at VOSTREL_HOST for the tests in two ways. One goes through the shell, with all
 * three streams in temporary files, and waits for the end; the other forks it onto a
 * pseudo-terminal, where keys are typed and the screen is read until a prompt appears.
 */
#include "host/host_process.hpp"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/runtime/files.hpp"
#include "platform/runtime/text.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {
namespace {

// Inside single quotes the shell expands nothing; a quote itself closes the word, stands escaped
// and opens it again, so `Jan's` becomes `'Jan'\''s'`.
std::string shellWord(std::string_view text) {
    return " '" + replaceAll(text, "'", R"('\'')") + "'";
}

}  // namespace

std::vector<std::string> HostRun::lines() const {
    std::vector<std::string> all = split(output, "\n");
    if (all.back().empty())
        all.pop_back();
    return all;
}

HostRun runHost(const std::vector<std::string>& arguments, std::string_view input) {
    const TemporaryFolder streams;
    replaceFile(streams / "in", input);
    // `exec` puts the host in the shell's place, so the status below is the host's own, a signal
    // included.
    std::string command = "exec" + shellWord(VOSTREL_HOST);
    for (const std::string& argument : arguments)
        command += shellWord(argument);
    command +=
        " <" + shellWord(streams / "in") + " >" + shellWord(streams / "out") + " 2>" + shellWord(streams / "err");

    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), readFile(streams / "out").value(),
            readFile(streams / "err").value()};
}

TerminalSession::TerminalSession() {
    process_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
    if (process_ < 0)
        unavailable_ = std::string("no pseudo-terminal can be had: ") + std::strerror(errno);
    if (process_ == 0) {
        execl(VOSTREL_HOST, VOSTREL_HOST, nullptr);
        // Leaves without running the exit handlers or flushing the buffers copied from the test
        // process.
        _exit(127);
    }
}

TerminalSession::~TerminalSession() {
    // After status() the id is -1, and kill() with -1 would signal every process it may.
    if (process_ > 0) {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    if (terminal_ >= 0)
        close(terminal_);
}

void TerminalSession::type(std::string_view keys) const {
    while (!keys.empty()) {
        // write() may take only part of the keys.
        const ssize_t count = write(terminal_, keys.data(), keys.size());
        if (count <= 0)
            return;
        keys.remove_prefix(static_cast<std::size_t>(count));
    }
}

std::string TerminalSession::readUntil(std::string_view text) const {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
    std::string shown;
    while (shown.find(text) == std::string::npos && Clock::now() < end) {
        pollfd waiting{terminal_, POLLIN, 0};
        // Short waits let the loop look at the deadline again.
        constexpr int stepMs = 100;
        if (poll(&waiting, 1, stepMs) <= 0)
            continue;
        std::array<char, 256> bytes{};
        const ssize_t count = read(terminal_, bytes.data(), bytes.size());
        if (count <= 0)
            break;  // the host has ended
        shown.append(bytes.data(), static_cast<std::size_t>(count));
        shown = replaceAll(shown, "\r", "");
    }
    return shown;
}

int TerminalSession::status() {
    int status = 0;
    // Clearing the id tells the destructor that the process is already reaped.
    waitpid(std::exchange(process_, -1), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace vostrel
