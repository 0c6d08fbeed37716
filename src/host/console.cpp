#include "host/console.hpp"

#include <unistd.h>

#include <iostream>

namespace vostrel::host {

Console::Console(Format format) : format_(format), input_(std::cin) {}

std::optional<std::string> Console::readLine(std::string_view prompt) {
    if (isatty(STDIN_FILENO) != 0)
        std::cerr << prompt;
    return input_.next();
}

// Flushed, because a program at the other end of a pipe may wait for an event before it sends the next line.
void Console::event(const std::vector<JsonMember>& members, std::string_view plain) const {
    if (format_ == Format::json)
        std::cout << jsonObject(members) << '\n' << std::flush;
    else if (!plain.empty())
        std::cout << plain << '\n' << std::flush;
}

void Console::error(const std::string& text, int line) const {
    if (format_ == Format::json)
        event({{"error", text}, {"line", line}}, {});
    else
        std::cerr << "line " << line << ": " << text << '\n';
}

}  // namespace vostrel::host
