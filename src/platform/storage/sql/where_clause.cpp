/*
 * Turns conditions into a list of terms, from which both the SQL text and its parameters are made.
 * Values never enter the text: each term has one `?`, and `bind` fills them in the order in which
 * `text` wrote them. The key names the shape of the clause without its values, so one prepared
 * statement can serve many queries.
 */
#include "platform/storage/sql/where_clause.hpp"

#include "platform/runtime/text.hpp"
#include "platform/storage/conditions.hpp"
#include "platform/storage/sql/digit_tally.hpp"

namespace vostrel::sql {

WhereClause::WhereClause(std::string_view table, const Layout& layout, std::span<const Condition> conditions) {
    terms_.reserve(conditions.size());
    for (const Condition& condition : conditions) {
        const std::size_t field = checkedField(table, layout, condition);
        terms_.push_back(termFor(layout[field], condition));
        // A test on field 3 and a blank one on field 5 give `3=5?`. Whatever changes the text must
        // show in the key; a blank value does, as its test has its own sign.
        key_ += std::to_string(field) + static_cast<char>(terms_.back().test);
        // The tally term needs no sign in the key, because it follows every `#`.
        if (terms_.back().test == Test::sameDigits)
            terms_.push_back({&layout[field], Test::sameTally, digitTally(terms_.back().value.text())});
    }
}

std::string WhereClause::text() const {
    std::string text;
    for (const Term& term : terms_)
        text += (text.empty() ? " WHERE " : " AND ") + term.text();
    return text;
}

void WhereClause::bind(Statement& statement) const {
    int parameter = 0;
    for (const Term& term : terms_)
        statement.bind(++parameter, term.value);
}

// Nil stands for the field's blank value. The digits test is chosen before blankness is looked at,
// so it never gets the NULL alternative; on a value that is no text, `byDigits` has no effect.
WhereClause::Term WhereClause::termFor(const Field& field, const Condition& condition) {
    Value value = condition.value->isNil() ? field.blank() : *condition.value;
    if (condition.byDigits && value.isText())
        return {&field, Test::sameDigits, digitsOf(value.text())};
    const bool blank = value.isText() ? sameText(value.text(), "") : value.empty();
    return {&field, blank ? Test::equalOrNull : Test::equal, std::move(value)};
}

std::string WhereClause::Term::text() const {
    const std::string column = bracketed(field->name);
    if (test == Test::sameDigits)
        return "DIGITS(" + column + ")=?";
    if (test == Test::sameTally)
        return digitTallyOf(field->name) + "=?";
    // The collation is named for the sake of a column that another program has added without it.
    const bool isText = field->type == FieldType::text || field->type == FieldType::memo;
    const std::string equality = column + (isText ? "=? COLLATE RTRIM" : "=?");
    // In SQL, NULL equals nothing, hence the second test. The brackets keep the OR together among
    // terms joined by AND, which binds more tightly.
    return test == Test::equalOrNull ? '(' + equality + " OR " + column + " IS NULL)" : equality;
}

}  // namespace vostrel::sql
