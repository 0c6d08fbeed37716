#include "host/console.hpp"

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace vostrel::host {
namespace {

constexpr std::string_view eraseLine = "\r\x1b[K";
// A status that wrapped could not be erased.
constexpr std::string_view wrappingOff = "\x1b[?7l";
constexpr std::string_view wrappingOn = "\x1b[?7h";

bool inputIsTyped() {
    return isatty(STDIN_FILENO) != 0;
}

}  // namespace

Console::Console(Format format) : format_(format), input_(std::cin) {}

Console::~Console() {
    eraseStatus();
}

std::optional<std::string> Console::readLine(std::string_view prompt) {
    if (!inputIsTyped())
        return input_.next();
    eraseStatus();
    std::cerr << prompt;
    auto line = input_.next();
    if (!line) {
        // Ctrl-D ends one question or window; the terminal can be read on.
        std::cin.clear();
        std::clearerr(stdin);
        std::cerr << '\n';
    }
    drawStatus();
    return line;
}

void Console::event(const std::vector<JsonMember>& members, std::string_view plain) const {
    if (format_ == Format::json)
        write(std::cout, jsonObject(members));
    else if (!plain.empty())
        write(std::cout, plain);
}

void Console::error(const std::string& text, int line) const {
    if (format_ == Format::json)
        event({{"error", text}, {"line", line}}, {});
    else
        warn("line " + std::to_string(line) + ": " + text);
}

void Console::tellPerson(const std::string& text) const {
    if (format_ == Format::plain)
        write(std::cout, text);
    else if (inputIsTyped())
        write(std::cerr, text);
}

void Console::warn(const std::string& text) const {
    write(std::cerr, text);
}

void Console::remark(const std::string& text) const {
    if (format_ == Format::json)
        event({{"notice", text}}, {});
    else
        warn(text);
}

void Console::showStatus(std::string text) {
    if (isatty(STDERR_FILENO) == 0)
        return;
    eraseStatus();
    status_ = std::move(text);
    drawStatus();
}

// Flushed, because a program at the other end of a pipe may wait for an event before it sends the next line.
void Console::write(std::ostream& stream, std::string_view line) const {
    eraseStatus();
    stream << line << '\n' << std::flush;
    drawStatus();
}

void Console::eraseStatus() const {
    if (!status_.empty())
        std::cerr << eraseLine;
}

void Console::drawStatus() const {
    if (!status_.empty())
        std::cerr << wrappingOff << status_ << wrappingOn;
}

}  // namespace vostrel::host
