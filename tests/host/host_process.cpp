#include "host/host_process.hpp"

#include <sys/wait.h>

#include <cstdlib>

#include "platform/runtime/files.hpp"
#include "platform/runtime/text.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {
namespace {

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
    std::string command = "exec" + shellWord(VOSTREL_HOST);
    for (const std::string& argument : arguments)
        command += shellWord(argument);
    command +=
        " <" + shellWord(streams / "in") + " >" + shellWord(streams / "out") + " 2>" + shellWord(streams / "err");

    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), readFile(streams / "out").value(),
            readFile(streams / "err").value()};
}

}  // namespace vostrel
