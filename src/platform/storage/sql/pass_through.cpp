/*
 * Runs a SELECT and hands out its rows as a cursor over copies in memory. The constructor
 * translates and prepares the text once; each run binds the values, copies every row into a Record
 * and gives the rows to a new ResultCursor. The heading, which names and types the columns, is
 * read at the first row that is ever fetched, then shared by all later cursors. The definitions
 * are held as a span, so they must outlive this object.
 */
#include "platform/storage/sql/pass_through.hpp"

#include <algorithm>
#include <vector>

#include "platform/storage/sql/record.hpp"
#include "platform/storage/sql/schema.hpp"
#include "platform/storage/sql/sql_text.hpp"

namespace vostrel::sql {
namespace {

// Stands on an index into the copied rows, where the index rows_.size() means the end. It shares
// ownership of the heading, so it can outlive the PassThrough that made it.
class ResultCursor : public Cursor {
public:
    ResultCursor(std::shared_ptr<const PassThrough::Heading> heading, std::vector<Record> rows)
        : heading_(std::move(heading)), rows_(std::move(rows)) {}

    std::string_view tableName() const override { return heading_->table; }
    const Layout& layout() const override { return heading_->layout; }

    void goTop() override { position_ = 0; }
    void skip() override { position_ = std::min(position_ + 1, rows_.size()); }
    // Searches from the top row by row and stops at the first match, or at the end when there is
    // none. The end is tested first because recordNumber may read the current row.
    void goTo(int wanted) override {
        goTop();
        while (!atEnd() && recordNumber() != wanted)
            skip();
    }
    bool atEnd() const override { return position_ == rows_.size(); }
    int recordNumber() const override {
        const std::optional<std::int64_t> id = idOfRow();
        // Without an ID column the rows count from 1, so the row at position 0 is record 1.
        return id ? Decimal(*id).toInt() : static_cast<int>(position_) + 1;
    }
    int lastRecord() override { return static_cast<int>(rows_.size()); }

    Value read(std::size_t field) override {
        // One number serves both the row's cells and the layout, since the heading has one field
        // for each column of the result, in the same order.
        return rows_[position_].read(field, layout()[field], tableName(), idOfRow(), *heading_->connection);
    }

    void write(std::span<const Change> /*changes*/) override { refuse(); }
    void erase() override { refuse(); }
    Lock lock(std::chrono::milliseconds /*patience*/) override { refuse(); }
    Lock append(std::span<const Change> /*changes*/) override { refuse(); }

private:
    /// None where the SELECT did not ask for it.
    std::optional<std::int64_t> idOfRow() const {
        const auto id = layout().find(idColumn);
        return id ? std::optional(rows_[position_].cell(*id).integer) : std::nullopt;
    }

    [[noreturn]] static void refuse() { throw RuntimeError("the result of a SELECT is read-only"); }

    std::shared_ptr<const PassThrough::Heading> heading_;
    std::vector<Record> rows_;
    std::size_t position_ = 0;
};

}  // namespace

PassThrough::PassThrough(std::shared_ptr<Connection> connection, std::string_view text,
                         std::span<const TableDefinition> definitions)
    : connection_(std::move(connection)),
      definitions_(definitions),
      statement_(connection_, ignoringTrailingBlanks(translateSelect(text), definitions)) {}

std::unique_ptr<Cursor> PassThrough::run(std::span<const Value> values) {
    const auto running = statement_.start();
    // SQLite numbers parameters from 1, as the placeholders do. A SELECT that uses {3} with only
    // two values given raises an error here, before any row is read.
    for (int number = 1; number <= statement_.parameterCount(); ++number)
        statement_.bind(number, placeholderValue(number, values));
    std::vector<Record> rows;
    while (statement_.next()) {
        // Only a statement that has run is sure to know the columns as they are now.
        if (!heading_)
            heading_ = std::make_shared<Heading>(readHeading());
        rows.emplace_back(statement_);
    }
    // A run without rows may leave the heading unread, but then no cursor is made that would need
    // it.
    return rows.empty() ? nullptr : std::make_unique<ResultCursor>(heading_, std::move(rows));
}

// Needs the statement to stand on a row, because fieldOf looks at the cells of columns that no
// definition covers.
PassThrough::Heading PassThrough::readHeading() const {
    std::vector<Field> fields(static_cast<std::size_t>(statement_.columnCount()));
    std::ranges::generate(fields, [this, column = 0]() mutable { return fieldOf(column++); });
    return {connection_, statement_.describe(0).table, Layout(std::move(fields))};
}

Field PassThrough::fieldOf(int column) const {
    const ResultColumn source = statement_.describe(column);
    const auto table = std::ranges::find_if(
        definitions_, [&](const TableDefinition& definition) { return sameName(definition.name, source.table); });
    // A column traced to a defined table takes its type and width from there. An expression, or a
    // column of another table, is text or not by what its cell holds in the current row.
    std::optional<Field> field = table != definitions_.end() ? definedField(*table, source.column) : std::nullopt;
    if (!field)
        return undefinedField(source.name, statement_.cell(column).kind == Cell::Kind::text);
    // The result's own name replaces the defined one, so that a column renamed with AS is found by
    // its alias.
    field->name = source.name;
    return *field;
}

}  // namespace vostrel::sql
