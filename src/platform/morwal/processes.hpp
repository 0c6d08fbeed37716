#pragma once

#include <optional>
#include <string>
#include <string_view>

// Starting other programs. `program` is a path; `arguments` is a command line (runtime/command_line.hpp), which no
// shell ever sees. A program gets none of the host's open files, locks or terminal.
namespace vostrel {

/// Starts a program and does not wait for it; false when it could not be started.
bool URUCHOM(std::string_view program, std::optional<std::string_view> arguments = {});

/// Runs a program to its end and answers its output, at most the first megabyte; empty when it could not be started.
std::string URUCHOMSTDOUT(std::string_view program, std::string_view arguments);

/// Opens an http or https address in the user's browser; false for any other, or when there is no browser.
bool OPENWEB(const std::string& address);

}  // namespace vostrel
