/*
 * Takes lines from a list, a script or standard input down one path: skip, check, evaluate, report
 * to the console. Whatever a line throws as a `std::exception` is caught there and remembered in
 * `anyFailed_`, so the loops go on.
 */
#include "host/interpreter.hpp"

#include <exception>

#include "platform/runtime/expression.hpp"
#include "platform/runtime/scope_exit.hpp"
#include "platform/runtime/text.hpp"
#include "platform/runtime/utf8.hpp"
#include "platform/tekra/windows/modal_window.hpp"

namespace vostrel::host {

void Interpreter::runExpressions(const std::vector<std::string>& expressions) {
    int line = 0;
    for (const std::string& text : expressions)
        runLine(text, ++line);
}

void Interpreter::runScript(std::istream& script) {
    LineReader reader(script);
    while (const auto line = reader.next())
        runLine(*line, reader.lineNumber());
}

void Interpreter::runStandardInput() {
    // The number is taken before the line runs, since an expression may itself read from the same
    // console and move the count.
    while (const auto line = console_.readLine("vostrel> "))
        runLine(*line, console_.lineNumber());
}

void Interpreter::runLine(std::string_view line, int number) {
    // The blank test must come first: with nothing but spaces and tabs, the search finds no
    // position and `substr` would throw.
    if (!isBlank(line) && !line.substr(line.find_first_not_of(" \t")).starts_with("//"))
        run(line, number);
}

void Interpreter::run(std::string_view text, int line) {
    try {
        // Another code page's bytes would reach the firm's texts as they are, where files refuse them and the
        // database keeps them broken.
        if (!utf8::isValid(text))
            throw RuntimeError("a script must be UTF-8, and this line is not");
        const Expression expression(text);
        // Runs on failure too, so no window is carried over to the next line.
        const ScopeExit noWindowLeft(destroyShownWindows);
        const Value value = expression.evaluate();
        serveShownWindows();
        console_.event({{"value", value}}, expression.isAssignment() || value.isNil() ? "" : literal(value));
    } catch (const std::exception& error) {
        anyFailed_ = true;
        console_.error(error.what(), line);
    }
}

}  // namespace vostrel::host
