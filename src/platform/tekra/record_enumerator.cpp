/*
 * Walks the rows of one table through its years, or the rows of one SELECT, and leaves the work
 * area of the current row selected. Otworz opens one source for each wanted year and, if an order
 * or a backward direction asks for it, lists the sorted places of all rows. Nastepny then steps
 * through those places or straight through the sources, and next_ counts whichever of the two is
 * in use. The public fields are read at Otworz and partly again during the walk, so they are set
 * before it and left alone until Zamknij.
 */
#include "platform/tekra/record_enumerator.hpp"

#include <algorithm>

#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/dictionary.hpp"
#include "platform/morwal/firm_storage.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

/// A row's place in an order that goes by dates and numbers.
std::vector<Decimal> sortKey(const RowView& row, const std::vector<std::string>& fields) {
    std::vector<Decimal> key;
    for (const std::string& field : fields) {
        const Value value = row.has(field) ? row.value(field) : Value();
        // Dates become their distance from the default Date, and nil or a missing field becomes 0,
        // so that all parts of a key compare as numbers.
        key.push_back(value.isDate() ? value.date() - Date() : value.isNil() ? 0 : value.number());
    }
    return key;
}

const Module exports([](Module& m) {
    m.defineClass("EnumeratorRekordow", [](ClassBuilder& c) {
        c.constructor<EnumeratorRekordow, std::string_view, std::optional<int>, std::optional<int>>();
        c.variable("sql", &EnumeratorRekordow::sql);
        c.variable("seek", &EnumeratorRekordow::seek);
        c.variable("odRoku", &EnumeratorRekordow::odRoku);
        c.variable("doRoku", &EnumeratorRekordow::doRoku);
        c.method("Otworz", &EnumeratorRekordow::Otworz);
        c.method("Nastepny", &EnumeratorRekordow::Nastepny);
        c.method("Zamknij", &EnumeratorRekordow::Zamknij);
        c.method("Rok", &EnumeratorRekordow::Rok);
    });
});

}  // namespace

EnumeratorRekordow::EnumeratorRekordow(std::string_view table, std::optional<int> order, std::optional<int> direction)
    : table_(XDLTABLE(table)), backwards_(direction.value_or(1) < 0) {
    // Order 0 means the same as none: order_ stays null and rows come in record order.
    if (order.value_or(0) == 0)
        return;
    const auto key = std::ranges::find(table_.keys, *order, &Key::order);
    if (key == table_.keys.end())
        throw RuntimeError("the table " + table_.name + " has no order " + std::to_string(*order));
    order_ = &*key;
}

void EnumeratorRekordow::Otworz() {
    // Closing comes first: it reselects the area from before an earlier Otworz, so what is
    // remembered next is the caller's area and not one of this object's own.
    Zamknij();
    selectedBefore_ = selectedArea();
    if (walksSql()) {
        // The year given here is only a fallback, for rows from which Rok can't learn their own.
        addSource(firmDatabase()->select(*sql, {}), RokKsiegowy());
        return;
    }
    // A table that is not per year has a single source, which isWanted accepts whatever the range.
    for (const int year : table_.perYear() ? yearsUnderRoot(YearEntries::folders) : std::vector{RokKsiegowy()})
        if (isWanted(year))
            addSource(rowsOf(year), year);
    if (needsSorting())
        sortPlaces();
}

bool EnumeratorRekordow::Nastepny() {
    if (!(needsSorting() ? nextPlace() : nextRowOfSources())) {
        // Past the end row() throws again, and a further call returns false again because next_
        // stays at the end.
        current_ = nullptr;
        return false;
    }
    current_->area.select();
    return true;
}

// The sources go before the old area is selected again, and current_ is cleared because it points
// into them. A second call, such as the destructor's, finds selectedBefore_ empty and selects
// nothing.
void EnumeratorRekordow::Zamknij() noexcept {
    current_ = nullptr;
    next_ = 0;
    places_.clear();
    sources_.clear();
    if (const auto area = std::exchange(selectedBefore_, std::nullopt))
        selectArea(*area);
}

const RowView& EnumeratorRekordow::row() const {
    if (current_ == nullptr)
        throw RuntimeError("the enumerator of " + table_.name + " is on no row");
    return *current_->area;
}

int EnumeratorRekordow::Rok() const {
    // Outside SQL the source knows its year; with no current row the answer is RokKsiegowy().
    if (current_ == nullptr || !walksSql())
        return current_ != nullptr ? current_->year : RokKsiegowy();
    if (row().has("ROK"))
        return row().integer("ROK");
    // A SELECT of a few columns still names its row.
    if (table_.perYear() && row().has("ID"))
        if (const Query stored = XQL("#SELECT ROK FROM " + table_.name + " WHERE ID={1}", row().value("ID")))
            return stored->integer("ROK");
    return current_->year;
}

// A missing bound is replaced by the year itself and so always holds: with odRoku 2020 and no
// doRoku, 2019 fails and 2023 passes.
bool EnumeratorRekordow::isWanted(int year) const {
    return !table_.perYear() || (year >= odRoku.value_or(year) && year <= doRoku.value_or(year));
}

bool EnumeratorRekordow::walksSql() const {
    return sql && !isBlank(*sql) && ISSQL();
}

// A null cursor adds no source, so the walk needs no check for years without a table.
void EnumeratorRekordow::addSource(std::unique_ptr<Cursor> rows, int year) {
    if (rows)
        sources_.push_back({OpenArea(std::move(rows), OpenArea::Kind::table), year});
}

std::unique_ptr<Cursor> EnumeratorRekordow::rowsOf(int year) const {
    const auto table = findTable(table_.name, year);
    if (!table) {
        remarkNoFirm(table_.name);
        return nullptr;
    }
    // Without an order there are no fields to cut seek into, so seek is ignored and the whole
    // table is opened.
    if (order_ == nullptr || !seek)
        return table->open();

    std::vector<Value> pieces;
    pieces.reserve(order_->fields.size());  // the conditions point into it
    std::vector<Condition> conditions;
    std::string rest = *seek;
    for (const std::string& field : order_->fields) {
        // With a first field of width 3, "AB 123" gives "AB " and goes on from character 4 with
        // "123". The last field takes all that is left, even beyond its width.
        const int width = &field == &order_->fields.back() ? length(rest) : XDLLENGTH(table_.name, field);
        conditions.push_back({field, &pieces.emplace_back(left(rest, width))});
        rest = substring(rest, width + 1);
    }
    return table->find(conditions);
}

// A SELECT keeps the order of its own text, so a negative direction has no effect on it.
bool EnumeratorRekordow::needsSorting() const {
    return !walksSql() && (backwards_ || (order_ != nullptr && !order_->sortedBy.empty()));
}

void EnumeratorRekordow::sortPlaces() {
    struct Entry {
        std::vector<Decimal> key;
        Place place;
    };
    const std::vector<std::string> fields = order_ != nullptr ? order_->sortedBy : std::vector<std::string>();
    std::vector<Entry> entries;
    for (std::size_t source = 0; source < sources_.size(); ++source)
        for (const RowView& found : sources_[source].area)
            entries.push_back({sortKey(found, fields), {source, found.recordNumber()}});

    // Without an order all keys are empty and equal, and the stable sort keeps years and records
    // as they were read. Reversing afterwards turns ties round as well: keys 1, 2, 2 of rows a, b,
    // c come out as c, b, a.
    std::ranges::stable_sort(entries, {}, &Entry::key);
    if (backwards_)
        std::ranges::reverse(entries);
    std::ranges::transform(entries, std::back_inserter(places_), &Entry::place);
}

bool EnumeratorRekordow::nextPlace() {
    while (next_ < places_.size()) {
        // next_ moves on before the row is looked at, so a record that can no longer be reached is
        // passed over.
        const Place& place = places_[next_++];
        current_ = &sources_[place.source];
        row().cursor().goTo(place.recordNumber);
        if (!row().atEnd())
            return true;
    }
    return false;
}

bool EnumeratorRekordow::nextRowOfSources() {
    // next_ still names the source of the row returned last, so that row is skipped here. On the
    // first call current_ is null, and the first row is not lost.
    if (current_ != nullptr)
        row().cursor().skip();
    for (; next_ < sources_.size(); ++next_) {
        // Set before the years are compared, because row() and Rok() both read current_.
        current_ = &sources_[next_];
        // An SQL text need not keep to the range of years.
        for (; !row().atEnd(); row().cursor().skip())
            if ((!odRoku && !doRoku) || isWanted(Rok()))
                return true;
    }
    return false;
}

}  // namespace vostrel
