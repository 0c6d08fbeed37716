#pragma once

#include <optional>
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

    /// The next line of standard input; none at its end. Only a terminal shows the prompt.
    std::optional<std::string> readLine(std::string_view prompt);
    /// Of the line read last, counted from 1.
    int lineNumber() const { return input_.lineNumber(); }

    /// Writes an event at once: as one JSON object, or else as `plain`, of which an empty one writes nothing.
    void event(const std::vector<JsonMember>& members, std::string_view plain) const;

    /// A line's failure, which a person gets on standard error.
    void error(const std::string& text, int line) const;

private:
    Format format_;
    LineReader input_;
};

}  // namespace vostrel::host
