/*
 * Cuts the text of an expression into tokens, one ahead of the reader. The constructor scans the
 * first token, `take` hands out the one in `next_` and scans its successor, and `scan` chooses the
 * kind of token from the first characters of what is left. `advance` moves on by the length of the
 * last spelling, so a spelling has to be as long as the source that it covers.
 */
#include "platform/runtime/expression/lexer.hpp"

#include <algorithm>
#include <array>

#include "platform/runtime/names.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::expression {
namespace {

// Tried before the single characters, or `<=` would be read as `<` and `=`.
constexpr auto longSymbols =
    std::to_array<std::string_view>({".AND.", ".OR.", ".NOT.", ":=", "==", "!=", "<>", "<=", ">=", "->"});
constexpr std::string_view shortSymbols = "!=#<>$+-*/%()[]{}|,:@";

/// Where the run of characters that starts at `from` ends.
std::size_t endOfRun(std::string_view text, std::size_t from, bool (*belongs)(char)) {
    while (from < text.size() && belongs(text[from]))
        ++from;
    return from;
}

// `substr` stops at the end of the text, so a text shorter than the name is compared as it is.
bool startsWithName(std::string_view text, std::string_view name) {
    return sameName(text.substr(0, name.size()), name);
}

/// A point belongs to a number only before a digit, so that `1.AND.` is a number and an operator.
bool startsWithFraction(std::string_view text) {
    return text.starts_with('.') && startsWithDigit(text.substr(1));
}

Token scanNumber(std::string_view rest) {
    // `12.50` gives `end` 2, then 5 past the fraction. In `.5` the first run is empty and the
    // fraction alone makes the number.
    std::size_t end = endOfRun(rest, 0, isDigit);
    if (startsWithFraction(rest.substr(end)))
        end = endOfRun(rest, end + 1, isDigit);
    const std::string_view digits = rest.substr(0, end);
    return {Token::Kind::constant, digits, Decimal::parse(digits).value()};
}

Token scanName(std::string_view rest) {
    const std::string_view name = rest.substr(0, endOfRun(rest, 0, isNameCharacter));
    return {sameName(name, "NIL") ? Token::Kind::constant : Token::Kind::name, name};
}

}  // namespace

Lexer::Lexer(std::string_view text) : text_(text) {
    advance();
}

// The successor is scanned here, so a bad character is reported when the token before it is taken.
Token Lexer::take() {
    Token taken = next_;
    advance();
    return taken;
}

bool Lexer::takeIf(std::string_view symbol) {
    const bool found = next_.kind == Token::Kind::symbol && next_.spelling == symbol;
    if (found)
        advance();
    return found;
}

void Lexer::fail(const std::string& problem) const {
    const std::string place =
        start_ == text_.size() ? "the end" : "character " + std::to_string(length(text_.substr(0, start_)) + 1);
    throw RuntimeError("syntax error at " + place + ": " + problem);
}

void Lexer::advance() {
    // At the end `find_first_not_of` gives `npos`, which `min` turns into the size of the text.
    // `start_` is set before the scan, so an error raised in it names the start of the faulty
    // token.
    start_ = std::min(text_.find_first_not_of(" \t\r\n", start_ + next_.spelling.size()), text_.size());
    next_ = scan(text_.substr(start_));
}

Token Lexer::scan(std::string_view rest) const {
    if (rest.empty())
        return {Token::Kind::end};
    if (startsWithDigit(rest) || startsWithFraction(rest))
        return scanNumber(rest);
    if (isNameCharacter(rest.front()))
        return scanName(rest);
    if (rest.front() == '"' || rest.front() == '\'')
        return scanText(rest);
    if (startsWithName(rest, ".T."))
        return {Token::Kind::constant, ".T.", true};
    if (startsWithName(rest, ".F."))
        return {Token::Kind::constant, ".F.", false};
    // The token carries the table's spelling, not the text's, because the parser compares symbols
    // exactly.
    for (const std::string_view symbol : longSymbols)
        if (startsWithName(rest, symbol))
            return {Token::Kind::symbol, symbol};
    if (!occursIn(rest.substr(0, 1), shortSymbols))
        fail("unexpected character");
    return {Token::Kind::symbol, rest.substr(0, 1)};
}

Token Lexer::scanText(std::string_view rest) const {
    const std::string quote(1, rest.front());
    std::size_t end = 0;
    // A doubled quote reads as one text closed and the next opened at once.
    while (rest.substr(end).starts_with(quote)) {
        // For `'it''s'` the first round ends at 4, where another quote follows, and the second at
        // 7. The inner `it''s` then becomes `it's`.
        const std::size_t closing = rest.find(quote, end + 1);
        if (closing == std::string_view::npos)
            fail("the text is not closed");
        end = closing + 1;
    }
    return {Token::Kind::constant, rest.substr(0, end), replaceAll(rest.substr(1, end - 2), quote + quote, quote)};
}

}  // namespace vostrel::expression
