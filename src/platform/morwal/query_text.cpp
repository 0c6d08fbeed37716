/*
 * Parses a query text in one pass from left to right, by recursive descent. The constructor at the
 * end drives a small reader that takes recognised tokens off the front of the remaining text. A
 * token that is not next leaves the text untouched, so optional parts can simply be tried, and
 * whatever is required but absent raises an error that quotes the query and the place. The table
 * must be read before the comparisons, because its definition decides the type of a written
 * constant.
 */
#include "platform/morwal/query_text.hpp"

#include <algorithm>

#include "platform/morwal/dictionary.hpp"
#include "platform/runtime/names.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

// Both members are views, so the text must outlive the reader. Each step leaves `rest_` empty or
// starting with something other than a blank.
class Reader {
public:
    explicit Reader(std::string_view text) : whole_(text), rest_(text) { advance(0); }

    bool atEnd() const { return rest_.empty(); }

    /// Passes a keyword or a sign, if it is next.
    bool accept(std::string_view token) {
        // A keyword is compared with the whole next word, so AND is not found at the start of
        // ANDRZEJ. A sign such as "=" need only be a prefix.
        const bool isNext = isIdentifier(token) ? sameName(word(), token) : rest_.starts_with(token);
        if (isNext)
            advance(token.size());
        return isNext;
    }

    void require(bool holds) const {
        if (!holds)
            throw RuntimeError("the query " + literal(whole_) + " cannot be read at " + literal(rest_));
    }

    std::string name() {
        const bool bracketed = accept("[");
        std::string found(word());
        require(isIdentifier(found));
        advance(found.size());
        require(!bracketed || accept("]"));
        return found;
    }

    Decimal number() {
        const std::string_view digits = rest_.substr(0, rest_.find_first_not_of("+-.0123456789e"));
        const auto found = Decimal::parse(digits);
        require(found.has_value());
        advance(digits.size());
        return *found;
    }

    /// A value as XQLPARSE writes it.
    Value constant() {
        if (accept("NULL"))
            return {};
        if (rest_.starts_with('\''))
            return quotedText();
        const bool bracketed = accept("(");
        const Decimal found = number();
        require(!bracketed || accept(")"));
        return found;
    }

private:
    std::string quotedText() {
        std::size_t end = 0;
        // For 'it''s' the first round ends at 4, on the second quote of the pair. The next round
        // ends at 7, past the last quote, and the text between the outer quotes becomes it's.
        while (rest_.substr(end).starts_with('\'')) {  // a doubled quote closes the text and opens it again
            const std::size_t closing = rest_.find('\'', end + 1);
            require(closing != std::string_view::npos);
            end = closing + 1;
        }
        std::string text = replaceAll(rest_.substr(1, end - 2), "''", "'");
        advance(end);
        return text;
    }

    std::string_view word() const { return {rest_.begin(), std::ranges::find_if_not(rest_, isNameCharacter)}; }
    void advance(std::size_t count) {
        // When nothing but blanks is left the search gives npos, and the minimum turns that into
        // the whole length, so `rest_` becomes empty.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' ', count), rest_.size()));
    }

    std::string_view whole_;
    std::string_view rest_;
};

/// SQL has no dates or logicals, so XQLPARSE writes them as texts and numbers.
Value asFieldValue(const Value& constant, std::string_view table, std::string_view field) {
    const TableDefinition* definition = findTableDefinition(table);
    // NIL, and a constant for an unknown table or field, pass through unchanged.
    const auto index = definition != nullptr && !constant.isNil() ? definition->layout.find(field) : std::nullopt;
    if (index && definition->layout[*index].type == FieldType::date)
        return Date::fromIso(constant.text());
    if (index && definition->layout[*index].type == FieldType::logical)
        return !constant.number().isZero();
    return constant;
}

QueryText::Comparison readComparison(Reader& reader, std::string_view table) {
    QueryText::Comparison comparison{reader.name()};
    reader.require(reader.accept("="));
    if (reader.accept("{")) {
        const int number = reader.number().toInt();
        // Checked before 1 is subtracted, since the stored index is unsigned: {1} becomes 0, and
        // {0} is an error.
        reader.require(number >= 1 && reader.accept("}"));
        comparison.placeholder = number - 1;
    } else {
        comparison.constant = asFieldValue(reader.constant(), table, comparison.field);
    }
    return comparison;
}

}  // namespace

QueryText::QueryText(std::string_view text) {
    Reader reader(text);
    reader.require(reader.accept("FROM"));
    table = reader.name();
    if (reader.accept("WHERE")) {
        do
            comparisons.push_back(readComparison(reader, table));
        while (reader.accept("AND"));
        importantSign = reader.accept("IMPORTANT_SIGN");
    }
    // Anything left over is an error, and so is IMPORTANT_SIGN without a WHERE before it.
    reader.require(reader.atEnd());
}

}  // namespace vostrel
