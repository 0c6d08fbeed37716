#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/value.hpp"

namespace vostrel::expression {

struct Token {
    enum class Kind { constant, name, symbol, end };

    Kind kind;
    std::string_view spelling;
    Value constant;
};

/// Reads a text, which must outlive it, token by token.
class Lexer {
public:
    explicit Lexer(std::string_view text);

    const Token& next() const { return next_; }
    Token take();
    /// Takes the next token only when it is this symbol.
    bool takeIf(std::string_view symbol);

    /// Raises a syntax error that says where the next token starts.
    [[noreturn]] void fail(const std::string& problem) const;

private:
    Token scan(std::string_view rest) const;
    Token scanText(std::string_view rest) const;
    void advance();

    std::string_view text_;
    std::size_t start_ = 0;  // of the next token
    Token next_{Token::Kind::end};
};

}  // namespace vostrel::expression
