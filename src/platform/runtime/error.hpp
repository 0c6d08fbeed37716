#pragma once

#include <stdexcept>
#include <string>

namespace vostrel {

/// Any failure that a caller may catch and recover from.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value is not of the kind that its reader needs.
class TypeMismatch : public RuntimeError {
public:
    /// Both kinds come with their article: "a text", "an array".
    TypeMismatch(const std::string& expected, const std::string& found)
        : RuntimeError("expected " + expected + ", found " + found), expected_(expected), found_(found) {}

    const std::string& expected() const { return expected_; }
    const std::string& found() const { return found_; }

private:
    std::string expected_;
    std::string found_;
};

}  // namespace vostrel
