#pragma once

#include <istream>
#include <optional>
#include <string>

namespace vostrel::host {

/// Reads and counts the lines of a stream, also as Windows editors write them.
class LineReader {
public:
    explicit LineReader(std::istream& stream) : stream_(stream) {}

    /// Without its line end; none at the end of the input.
    std::optional<std::string> next();

    /// Of the line read last, counted from 1.
    int lineNumber() const { return lineNumber_; }

private:
    std::istream& stream_;
    int lineNumber_ = 0;
};

}  // namespace vostrel::host
