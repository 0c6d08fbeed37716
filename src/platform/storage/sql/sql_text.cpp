/*
 * Rewrites SQL texts token by token, without parsing their grammar. tokenLength decides where a
 * token ends, and takeToken and takeWord cut tokens off the front of a view until it is empty.
 * Quoted texts, bracketed names and comments are single tokens, so a placeholder inside them is
 * not seen. For a query, translateSelect comes first and ignoringTrailingBlanks then works on its
 * answer; withLiterals is a separate way that writes the values into the text.
 */
#include "platform/storage/sql/sql_text.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/runtime/names.hpp"
#include "platform/runtime/text.hpp"
#include "platform/storage/sql/cell.hpp"

namespace vostrel::sql {
namespace {

/// A doubled quote needs no rule of its own: it ends one token and starts the next.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> enclosures{
    {{"'", "'"}, {"\"", "\""}, {"`", "`"}, {"[", "]"}, {"{", "}"}, {"--", "\n"}, {"/*", "*/"}}};

std::size_t tokenLength(std::string_view text) {
    for (const auto& [opening, closing] : enclosures) {
        if (text.starts_with(opening)) {
            const std::size_t end = text.find(closing, opening.size());
            // An enclosure that is never closed runs to the end of the text.
            return end == std::string_view::npos ? text.size() : end + closing.size();
        }
    }
    const auto nameLength = std::ranges::find_if_not(text, isNameCharacter) - text.begin();
    // At least one character, so that a sign such as "=" is a token by itself and the loops over a
    // text move on.
    return std::max<std::size_t>(static_cast<std::size_t>(nameLength), 1);
}

std::string_view takeToken(std::string_view& text) {
    const std::string_view token = text.substr(0, tokenLength(text));
    text.remove_prefix(token.size());
    return token;
}

/// The next token that is not blank; empty at the end.
std::string_view takeWord(std::string_view& text) {
    std::string_view token;
    while (!text.empty() && isBlank(token))
        token = takeToken(text);
    return token;
}

/// One pass, so nothing that `replacement` answers for a number is looked at again.
template <class Replacement>
std::string replacePlaceholders(std::string_view text, const Replacement& replacement) {
    std::string replaced;
    while (!text.empty()) {
        const std::string_view token = takeToken(text);
        // A token of one character makes the count wrap round, which substr allows: starting at
        // the token's end, it answers an empty view.
        const std::string_view inside = token.substr(1, token.size() - 2);
        if (token.starts_with('{') && token.ends_with('}') && isDigits(inside))
            replaced += replacement(Decimal::parse(inside)->toInt());
        else
            replaced += token;
    }
    return replaced;
}

/// Takes "TOP n" from the start of a text, if it is there, and answers the clause that does the same.
std::string takeLimit(std::string_view& text) {
    // Works on a copy of the view, so that the text stays untouched when TOP is not followed by a
    // number, as when it names a column.
    std::string_view rest = text;
    const bool isTop = sameName(takeWord(rest), "TOP");
    const std::string_view count = takeWord(rest);
    if (!isTop || !isDigits(count))
        return "";
    text = rest;
    // The new line ends a "--" comment at the end of the text, which would otherwise swallow the
    // LIMIT.
    return "\nLIMIT " + std::string(count);
}

std::string_view withoutBrackets(std::string_view token) {
    return token.starts_with('[') ? token.substr(1, token.size() - 2) : token;
}

/// The fields of every table that a text names.
std::vector<const Field*> fieldsInReach(std::string_view text, std::span<const TableDefinition> definitions) {
    // Every word is compared with the table names, wherever it stands, so no FROM clause need be
    // understood. The pointers lead into the definitions, and a table named twice adds its fields
    // twice, which does no harm to a search for any match.
    std::vector<const Field*> fields;
    while (!text.empty()) {
        const std::string_view name = withoutBrackets(takeWord(text));
        for (const TableDefinition& table : definitions)
            if (sameName(table.name, name))
                for (const Field& field : table.layout)
                    fields.push_back(&field);
    }
    return fields;
}

bool startsWithComparison(std::string_view text) {
    const std::string_view word = takeWord(text);
    // Signs arrive one character at a time, so "<" also stands for "<=" and "<>", and "!" for
    // "!=". NOT covers NOT IN.
    return word == "=" || word == "!" || word == "<" || word == ">" || sameName(word, "IN") || sameName(word, "NOT");
}

}  // namespace

std::string translateSelect(std::string_view text) {
    std::string_view rest = text;
    if (!sameName(takeWord(rest), "SELECT"))
        throw RuntimeError(literal(text) + " is no SELECT");
    const std::string limit = takeLimit(rest);
    // "SELECT TOP 5 * FROM T WHERE A={1}" becomes "SELECT * FROM T WHERE A=?1" with "LIMIT 5" on a
    // line of its own. SQLite wants the limit last, so it is taken off the front and put at the
    // end.
    return "SELECT" + replacePlaceholders(rest, [](int number) { return '?' + std::to_string(number); }) + limit;
}

std::string ignoringTrailingBlanks(std::string_view text, std::span<const TableDefinition> definitions) {
    const std::vector<const Field*> fields = fieldsInReach(text, definitions);
    std::string collated;
    while (!text.empty()) {
        const std::string_view token = takeToken(text);
        const auto isThisText = [name = withoutBrackets(token)](const Field* field) {
            return field->type == FieldType::text && sameName(field->name, name);
        };
        collated += token;
        // The text now begins after the token, and startsWithComparison looks ahead in its own
        // copy of the view. For a text field A, "A = ?1" becomes "A COLLATE RTRIM = ?1"; in a list
        // of columns the name stays as it is.
        if (std::ranges::any_of(fields, isThisText) && startsWithComparison(text))
            collated += " COLLATE RTRIM";
    }
    return collated;
}

std::string withLiterals(std::string_view text, std::span<const Value> values) {
    return replacePlaceholders(text, [&](int number) { return sqlLiteral(placeholderValue(number, values)); });
}

const Value& placeholderValue(int number, std::span<const Value> values) {
    if (number < 1 || number > std::ssize(values))
        throw RuntimeError("the query has no value for {" + std::to_string(number) + "}");
    // Placeholders count from 1, so {2} is values[1] and {0} has no value.
    return values[static_cast<std::size_t>(number - 1)];
}

}  // namespace vostrel::sql
