/*
 * Gathers the table definitions of all areas into one list and answers questions about them, for
 * C++ callers and, through the exported module, for the host. The list is built once, on the first
 * call of dictionary(), and a map from names to pointers into it on the first call of
 * findTableDefinition(). XDLTABLE() turns a failed lookup into an error, and the other XDL
 * functions go through it.
 */
#include "platform/morwal/dictionary.hpp"

#include <algorithm>
#include <iterator>

#include "platform/morwal/dictionary/areas.hpp"
#include "platform/morwal/texts.hpp"
#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

std::vector<TableDefinition> allTables() {
    using namespace tables;
    std::vector<TableDefinition> all;
    for (const auto area : {parties, rates, accounting, settlements, warehouse, fixedAssets})
        std::ranges::move(area(), std::back_inserter(all));
    return all;
}

NameMap<const TableDefinition*> tablesByName() {
    NameMap<const TableDefinition*> byName;
    for (const TableDefinition& table : dictionary())
        byName.emplace(table.name, &table);
    return byName;
}

/// A table's definition as the host sees it.
class TableDescription : public Object {
public:
    explicit TableDescription(const TableDefinition& definition) : definition_(&definition) {}

    std::string_view className() const override { return "TableDescription"; }

    /// {name, type letter} of each field.
    Array Struct() const {
        Array fields;
        for (const Field& field : definition_->layout)
            fields.add(Array{field.name, std::string(1, static_cast<char>(field.type))});
        return fields;
    }

private:
    // Points into the static list behind dictionary(), so a description may outlive the call that
    // made it.
    const TableDefinition* definition_;
};

// Recasts each default row as an array of {field, value} arrays for the host. The first row of
// `ROK` starts with {"ROK_KS", 2022}; a table without defaults gives an empty array.
Array defaultRowsAsPairs(std::string_view table) {
    Array rows;
    for (const auto& row : XDLDATA(table)) {
        Array pairs;
        for (const auto& [field, value] : row)
            pairs.add(Array{field, value});
        rows.add(pairs);
    }
    return rows;
}

const Module exports([](Module& m) {
    m.defineClass("TableDescription", [](ClassBuilder& c) { c.method("Struct", &TableDescription::Struct); });
    m.function(
        "XDLTABLE", +[](std::string_view table) { return TableDescription(XDLTABLE(table)); });
    m.function("XDLISSINGLETABLE", XDLISSINGLETABLE);
    m.function("XDLLENGTH", XDLLENGTH);
    m.function("XDLFILL", XDLFILL);
    m.function("XDLDATA", defaultRowsAsPairs);
});

}  // namespace

std::span<const TableDefinition> dictionary() {
    static const std::vector<TableDefinition> definitions = allTables();
    return definitions;
}

const TableDefinition* findTableDefinition(std::string_view table) {
    static const NameMap<const TableDefinition*> byName = tablesByName();
    const auto found = byName.find(table);
    return found != byName.end() ? found->second : nullptr;
}

const TableDefinition& XDLTABLE(std::string_view table) {
    const TableDefinition* definition = findTableDefinition(table);
    if (!definition)
        throw RuntimeError("the dictionary has no table " + std::string(table));
    return *definition;
}

bool XDLISSINGLETABLE(std::string_view table) {
    return !XDLTABLE(table).perYear();
}

// `BRUTTO` of `WPISY`, an amount, gives 16: 12 whole digits, 2 decimals, sign and point. An
// unknown table and an unknown field both raise an error.
int XDLLENGTH(std::string_view table, std::string_view field) {
    const TableDefinition& definition = XDLTABLE(table);
    const auto index = definition.layout.find(field);
    if (!index)
        throw RuntimeError("the table " + definition.name + " has no field " + std::string(field));
    return definition.layout[*index].width;
}

std::string XDLFILL(std::string_view text, std::string_view table, std::string_view field) {
    return FILL(text, XDLLENGTH(table, field));
}

std::vector<std::vector<FieldValue>> XDLDATA(std::string_view table) {
    // Compares the definition's own name, so any spelling that the lookup accepts finds the
    // defaults, and an unknown table raises an error instead of giving no rows.
    if (XDLTABLE(table).name == "ROK")
        return tables::statutoryTaxScales();
    return {};
}

}  // namespace vostrel
