/*
 * Selects one year's rows of a table by its year field. For the host, which holds no Query, the
 * opened areas are kept on a stack: open pushes one when there are rows, and close shuts the
 * newest.
 */
#include "platform/tekra/table_context.hpp"

#include "platform/morwal/dictionary.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

struct OpenedByHost : std::vector<RowView> {};

bool open(std::string_view context, const Value& /*mode*/, int year) {
    Query rows = KontekstZbioru::otworz(context, year);
    if (rows)
        Runtime::state<OpenedByHost>().push_back(*rows);
    // Releasing the Query leaves its area open after this function returns; close() shuts it
    // later.
    return rows.release() != 0;
}

void close() {
    if (auto& opened = Runtime::state<OpenedByHost>(); !opened.empty()) {
        closeArea(opened.back());
        opened.pop_back();
    }
}

const Module exports([](Module& m) {
    m.defineClass("KontekstZbioru", [](ClassBuilder& c) {
        c.method("otworz", open);
        c.method("zamknij", close);
    });
});

}  // namespace

Query KontekstZbioru::otworz(std::string_view context, int year) {
    const TableDefinition* table = findTableDefinition(context);
    if (table == nullptr)
        return {};
    // ROK_KS counts only in a shared table; a per-year table is asked for ROK even if it has both.
    // With neither field no query is run.
    const std::string yearField = !table->perYear() && table->layout.find("ROK_KS") ? "ROK_KS" : "ROK";
    return table->layout.find(yearField) ? XQL("FROM " + table->name + " WHERE " + yearField + "={1}", year) : Query();
}

}  // namespace vostrel
