#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "host/console.hpp"

namespace vostrel::host {

/// Evaluates lines and reports each one's value or error. A line that fails does not stop the next, and one that is
/// not UTF-8 fails before it runs.
class Interpreter {
public:
    explicit Interpreter(Console& console) : console_(console) {}

    /// Each is taken as a line of a script, whose number is its place in the list.
    void runExpressions(const std::vector<std::string>& expressions);
    /// Both skip blank lines and comments.
    void runScript(std::istream& script);
    void runStandardInput();

    bool anyFailed() const { return anyFailed_; }

private:
    void runLine(std::string_view line, int number);
    void run(std::string_view text, int line);

    Console& console_;
    bool anyFailed_ = false;
};

}  // namespace vostrel::host
