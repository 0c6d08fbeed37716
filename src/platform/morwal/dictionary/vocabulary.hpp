#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/table_definition.hpp"

// The words that tables are declared in.
namespace vostrel::tables {

/// One field or several. A list of them is their fields in a row, so a group stands wherever a field does.
class Fields {
public:
    Fields() = default;
    explicit Fields(Field field) : fields_{std::move(field)} {}
    Fields(std::initializer_list<Fields> groups);

    Fields& operator+=(const Fields& more);
    Layout layout() const { return Layout(fields_); }

private:
    std::vector<Field> fields_;
};

Fields text(std::string_view name, int width);
Fields memo(std::string_view name);
Fields date(std::string_view name);
Fields logical(std::string_view name);

/// A count or a code, with room for a sign beside its digits.
Fields whole(std::string_view name, int digits);
Fields year(std::string_view name);
/// 1 to 12, or 0 for none.
Fields month(std::string_view name);

/// Money, to the grosz.
Fields amount(std::string_view name);
/// Unit prices and quantities have room for whatever decimals a firm chooses to work with.
Fields price(std::string_view name);
Fields quantity(std::string_view name);
Fields percent(std::string_view name);
Fields factor(std::string_view name);
Fields exchangeRate(std::string_view name);
/// A rate as the national bank gives it, which for one unit of a small currency has eight decimals.
Fields publishedRate(std::string_view name);

using FieldKind = Fields (*)(std::string_view name);

/// Fields of one kind.
Fields each(FieldKind kind, std::initializer_list<std::string_view> names);

/// Fields of one kind, numbered where the pattern has "#"; "##" writes the number in two digits.
Fields series(FieldKind kind, std::string_view pattern, int first, int last);

/// A key on these fields.
Key by(std::initializer_list<std::string> fields);

/// A key on the digits of a field, for queries with "IMPORTANT_SIGN".
Key byDigitsOf(const std::string& field);

/// A key that the host also walks the table by, as the order of that number.
Key order(int number, std::initializer_list<std::string> fields, std::initializer_list<std::string> sortedBy = {});

TableDefinition shared(std::string_view name, const Fields& fields, std::vector<Key> keys = {});

/// Puts `ROK` before the fields.
TableDefinition perYear(std::string_view name, const Fields& fields, std::vector<Key> keys = {});

}  // namespace vostrel::tables
