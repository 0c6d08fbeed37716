#include "platform/morwal/queries.hpp"

#include <algorithm>
#include <map>

#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/dictionary.hpp"
#include "platform/morwal/query_text.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

struct ReadQueries : std::map<std::string, QueryText, std::less<>> {};

const QueryText& readQuery(std::string_view text) {
    constexpr std::size_t mostKept = 1000;  // texts with their values written in never repeat
    auto& known = Runtime::state<ReadQueries>();
    if (const auto found = known.find(text); found != known.end())
        return found->second;
    if (known.size() == mostKept)
        known.clear();
    return known.emplace(text, QueryText(text)).first->second;
}

bool isSnapshot(std::string_view folder) {
    folder = folder.substr(0, folder.find_last_not_of("\\/") + 1);
    return folder.substr(folder.find_last_of("\\/") + 1).starts_with("ST-");
}

bool goesToDatabase(std::string_view text) {
    return text.starts_with('#') || text.starts_with('!') || text.starts_with('@');
}

/// In an SQL firm too, while a month's snapshot, which is files, stands in for the current year's folder.
bool isOnYearFiles(const QueryText& query) {
    const TableDefinition* definition = findTableDefinition(query.table);
    return definition != nullptr && definition->perYear() && (!ISSQL() || isSnapshot(KatalogDanych()));
}

bool namesYear(std::string_view field) {
    return sameName(field, "ROK");
}

std::vector<Condition> conditionsOf(const QueryText& query, std::span<const Value> values) {
    std::vector<Condition> conditions;
    conditions.reserve(query.comparisons.size());
    for (const auto& [field, placeholder, constant] : query.comparisons) {
        if (placeholder >= values.size())
            throw RuntimeError("the query on " + query.table + " has no value for " + field);
        conditions.push_back({field, placeholder ? &values[*placeholder] : &constant});
    }
    if (query.importantSign)
        conditions.back().byDigits = true;
    return conditions;
}

/// On files the year is a folder, not a field: takes it out of the conditions.
int takeYear(std::vector<Condition>& conditions) {
    const auto condition = std::ranges::find_if(conditions, namesYear, &Condition::field);
    if (condition == conditions.end())
        return RokKsiegowy();
    const int year = condition->value->integer();
    conditions.erase(condition);
    return year;
}

std::unique_ptr<Cursor> findRows(std::string_view text, std::span<const Value> values) {
    if (goesToDatabase(text)) {
        if (!ISSQL())
            throw RuntimeError("the query " + literal(text) + " needs an SQL database");
        return firmDatabase()->select(text.substr(1), values);
    }
    const QueryText& query = readQuery(text);
    std::vector<Condition> conditions = conditionsOf(query, values);
    const auto table = isOnYearFiles(query)         ? findTable(query.table, takeYear(conditions))
                       : XDLISSQLTABLE(query.table) ? firmDatabase()->table(XDLTABLE(query.table), std::nullopt)
                                                    : findTable(query.table);
    if (!table) {
        remarkNoFirm(query.table);
        return nullptr;
    }
    return table->find(conditions);
}

/// The query that the host's paired functions mean: the selected one, else the one opened last.
AreaState& hostQuery() {
    const auto isQuery = [](const AreaState& area) { return area.kind == OpenArea::Kind::query; };
    AreaState* area = selectedOrNewestArea(isQuery);
    if (area == nullptr)
        throw RuntimeError("no query is open");
    return *area;
}

Value openForHost(std::string_view text, Arguments values) {
    Query query = openQuery(text, values);
    if (text.starts_with('@'))
        return query ? query->cursor().read(0) : Value();
    return query.release() != 0;
}

/// The first call stays on the first row, so that a loop over this visits every row.
bool XQLNEXT() {
    AreaState& query = hostQuery();
    selectArea(query.number);
    if (std::exchange(query.walkStarted, true))
        query.row.cursor().skip();
    return !query.row.atEnd();
}

const Module exports([](Module& m) {
    m.function("XQL", openForHost);
    m.function("XQLNEXT", XQLNEXT);
    m.function("XQLCLOSE", [] { closeArea(hostQuery().row); });
    m.function("XQLRECNO", [] { return currentRow().recordNumber(); });
    m.function("XQLEXISTS", [](std::string_view text, Arguments values) { return findsRow(text, values); });
    m.function("XQLPARSE", [](std::string_view text, Arguments values) { return withSqlLiterals(text, values); });
    m.function("XQLISKNOWN", XQLISKNOWN);
});

}  // namespace

Query openQuery(std::string_view text, std::span<const Value> values) {
    auto rows = findRows(text, values);
    return rows ? Query(std::move(rows), OpenArea::Kind::query) : Query();
}

bool findsRow(std::string_view text, std::span<const Value> values) {
    return findRows(text, values) != nullptr;
}

bool XQLISKNOWN(std::string_view text) {
    if (goesToDatabase(text))
        return ISSQL();
    const QueryText& query = readQuery(text);
    return !isOnYearFiles(query) || std::ranges::any_of(query.comparisons, namesYear, &QueryText::Comparison::field);
}

}  // namespace vostrel
