/*
 * Maps table definitions to SQLite columns and back. createTable declares the columns from a
 * definition; readColumns asks the database what a table has and gives each column a Field, from
 * the definition where it knows the column and by the declared type otherwise. definedField is the
 * lookup that both directions share.
 */
#include "platform/storage/sql/schema.hpp"

#include "platform/runtime/text.hpp"

namespace vostrel::sql {
namespace {

constexpr int idWidth = 10;
constexpr int yearWidth = 4;

std::string columnType(const Field& field) {
    switch (field.type) {
        case FieldType::number: return field.decimals == 0 ? "INTEGER DEFAULT 0" : "NUMERIC DEFAULT 0";
        case FieldType::logical: return "INTEGER DEFAULT 0";
        // RTRIM makes comparisons, and indexes on the column, ignore trailing blanks. The default
        // spares an insert that omits the column from storing NULL.
        default: return "TEXT COLLATE RTRIM DEFAULT ''";
    }
}

std::vector<std::string> columnDeclarations(const TableDefinition& definition) {
    // AUTOINCREMENT never hands out the number of a deleted row, on which another workstation may still stand.
    std::vector<std::string> columns{bracketed(idColumn) + " INTEGER PRIMARY KEY AUTOINCREMENT"};
    const auto declare = [&](const Field& field) {
        columns.push_back(bracketed(field.name) + ' ' + columnType(field));
    };
    // A table split by years needs the year column even if its layout does not list it; a layout
    // that does list it declares it in the loop below.
    if (definition.perYear() && !definition.layout.find(yearColumn))
        declare(*definedField(definition, yearColumn));
    for (const Field& field : definition.layout)
        if (!sameName(field.name, idColumn))
            declare(field);
    return columns;
}

// Follows SQLite's own rule for text columns, which looks for these words anywhere in the type:
// "varchar(20)" counts as text because it contains CHAR.
bool declaresText(std::string_view declaredType) {
    const std::string type = upper(declaredType);
    return occursIn("TEXT", type) || occursIn("CHAR", type) || occursIn("CLOB", type);
}

}  // namespace

void createTable(Connection& connection, const TableDefinition& definition) {
    connection.execute("CREATE TABLE " + bracketed(definition.name) + " (" +
                       join(columnDeclarations(definition), ", ") + ")");
}

Columns readColumns(const std::shared_ptr<Connection>& connection, const TableDefinition& definition) {
    // The order of the columns in the answer to table_info, so these names must keep their places.
    enum InfoColumn { position, name, declaredType, required, defaultValue };
    Statement info(connection, "PRAGMA table_info(" + bracketed(definition.name) + ")");
    std::vector<Field> fields;
    std::vector<std::size_t> withoutDefault;
    while (info.next()) {
        const std::string column(info.cell(name).bytes);
        // A column whose name is no identifier is left out, so positions in the layout can differ
        // from those in the table.
        if (!isIdentifier(column))
            continue;
        // Taken before the field is added, so the size is the index that the field will get. ID is
        // left out because SQLite fills it in by itself.
        if (info.cell(defaultValue).kind == Cell::Kind::null && !sameName(column, idColumn))
            withoutDefault.push_back(fields.size());
        fields.push_back(definedField(definition, column)
                             .value_or(undefinedField(column, declaresText(info.cell(declaredType).bytes))));
    }
    return {Layout(std::move(fields)), std::move(withoutDefault)};
}

// The layout comes first, so a definition can give ID or the year a type and width of its own. The
// year is answered even for a table that is not split by years.
std::optional<Field> definedField(const TableDefinition& definition, std::string_view column) {
    if (const auto index = definition.layout.find(column))
        return definition.layout[*index];
    if (sameName(column, idColumn))
        return Field{std::string(idColumn), FieldType::number, idWidth};
    if (sameName(column, yearColumn))
        return Field{std::string(yearColumn), FieldType::number, yearWidth};
    return std::nullopt;
}

}  // namespace vostrel::sql
