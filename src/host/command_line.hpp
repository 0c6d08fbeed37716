#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/date.hpp"

namespace vostrel::host {

enum class ExitStatus { success, failure, wrongUsage };

/// Makes a firm's folders and tables.
struct InitCommand {
    std::string root;
    std::vector<int> years;
    bool sql = false;
};

/// Evaluates the expressions and then the script; with neither, standard input.
struct RunCommand {
    std::optional<std::string> root;
    std::optional<int> year;
    std::optional<Date> today;
    bool json = false;
    std::vector<std::string> expressions;
    std::optional<std::string> script;
};

/// An exit status when all is said already: the help, the version, or what is wrong with the arguments.
using Command = std::variant<InitCommand, RunCommand, ExitStatus>;

Command parseCommandLine(int argc, const char* const* argv);

}  // namespace vostrel::host
