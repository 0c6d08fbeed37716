#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/json.hpp"
#include "host/line_reader.hpp"

namespace vostrel::host {

/// The standard streams, which expressions, questions and windows share.
class Console {
public:
    enum class Format { plain, json };

    explicit Console(Format format);
    ~Console();

    /// The next line of standard input; none at its end. Only a terminal shows the prompt.
    std::optional<std::string> readLine(std::string_view prompt);
    /// Of the line read last, counted from 1.
    int lineNumber() const { return input_.lineNumber(); }

    /// Writes an event at once: as one JSON object, or else as `plain`, of which an empty one writes nothing.
    void event(const std::vector<JsonMember>& members, std::string_view plain) const;

    /// A line's failure, which a person gets on standard error.
    void error(const std::string& text, int line) const;

    /// Writes what only a person needs. Beside JSON it goes to standard error, and only when someone types the input.
    void tellPerson(const std::string& text) const;
    /// On standard error: something that is wrong, and fails no line.
    void warn(const std::string& text) const;
    /// The same, that a program reading JSON is told too: beside JSON it is a notice.
    void remark(const std::string& text) const;
    /// Keeps a line at the bottom of a terminal's standard error; an empty one takes it away.
    void showStatus(std::string text);

private:
    void write(std::ostream& stream, std::string_view line) const;
    void eraseStatus() const;
    void drawStatus() const;

    Format format_;
    LineReader input_;
    std::string status_;
};

}  // namespace vostrel::host
