#include "platform/morwal/processes.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <thread>
#include <vector>

#include "platform/runtime/command_line.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/scope_exit.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

constexpr std::size_t maxOutput = std::size_t{1} << 20;

/// A program and its arguments. A program without a folder is looked for on the PATH.
using Command = std::vector<std::string>;

Command commandOf(std::string_view program, std::string_view arguments) {
    Command command = splitCommandLine(arguments);
    if (program.find_first_of("/\\") == std::string_view::npos) {
        // Never one in the current folder, which is not on the PATH.
        command.insert(command.begin(), std::string(program));
        return command;
    }
    const std::string path = findPath(program).value_or(nativePath(program));
    command.insert(command.begin(), path.starts_with('/') ? path : "./" + path);
    return command;
}

/// The process, writing to the descriptor `output` or to nowhere; none when it could not be started.
std::optional<pid_t> spawn(Command command, std::optional<int> output = {}) {
    std::vector<char*> words;
    for (std::string& word : command) {
        if (word.find('\0') != std::string::npos)  // it would arrive cut short
            return std::nullopt;
        words.push_back(word.data());
    }
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&files);
    posix_spawnattr_init(&attributes);
    const ScopeExit cleaning([&] {
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
    });

    if (output)
        posix_spawn_file_actions_adddup2(&files, *output, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    // In a session of its own, a Ctrl-C meant for the host does not end it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t process = 0;
    if (posix_spawnp(&process, words.front(), &files, &attributes, words.data(), environ) != 0)
        return std::nullopt;
    return process;
}

void waitFor(pid_t process) {
    while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
    }
}

bool startInBackground(Command command) {
    const std::optional<pid_t> process = spawn(std::move(command));
    if (process)
        std::thread(waitFor, *process).detach();  // a process that nobody waits for stays as a zombie
    return process.has_value();
}

std::string readToEnd(int descriptor) {
    std::string output;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 1; count > 0 || (count < 0 && errno == EINTR);) {
        count = read(descriptor, buffer.data(), buffer.size());
        if (count > 0)
            output.append(buffer.data(), std::min(static_cast<std::size_t>(count), maxOutput - output.size()));
    }
    return output;
}

const Module exports([](Module& m) {
    m.function("URUCHOM", URUCHOM);
    m.function("URUCHOMSTDOUT", URUCHOMSTDOUT);
    m.function("OPENWEB", OPENWEB);
});

}  // namespace

bool URUCHOM(std::string_view program, std::optional<std::string_view> arguments) {
    return startInBackground(commandOf(program, arguments.value_or("")));
}

std::string URUCHOMSTDOUT(std::string_view program, std::string_view arguments) {
    Command command = commandOf(program, arguments);
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        return "";
    const ScopeExit closing([&] { close(ends[0]); });
    const std::optional<pid_t> process = spawn(std::move(command), ends[1]);
    close(ends[1]);
    if (!process)
        return "";
    std::string output = readToEnd(ends[0]);
    waitFor(*process);
    return output;
}

bool OPENWEB(const std::string& address) {
    const std::string folded = lower(address);
    return (folded.starts_with("http://") || folded.starts_with("https://")) &&
           startInBackground({"xdg-open", address});
}

}  // namespace vostrel
