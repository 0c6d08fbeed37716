#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/morwal/firm_storage.hpp"
#include "platform/runtime/conversion.hpp"
#include "platform/runtime/work_areas.hpp"

// The query layer. A text is "FROM KURS WHERE WALUTA={1} AND DATA={2}", where {n} is the n-th value; one that
// begins "#", "!" or "@" ("#SELECT ...", "!SELECT TOP 1 ...", "@SELECT COUNT(*) ...") is SQL, run in the firm's
// database with its values bound, `TOP n` and `[name]` written as SQLite has them. For "@" the host's `XQL` answers
// the first column of the first row.
//
//     if (const Query kurs = XQL("FROM KURS WHERE WALUTA={1} AND DATA={2}", cWaluta, dData))
//         return kurs->number("KURS");
//     for (const RowView& pozycja : XQL("FROM SZABLONT WHERE NAZWA_SZ={1}", cNazwa))
//         ...
namespace vostrel {

/// The rows that a query found, in a work area that is selected while this lives. False when it found none.
using Query = OpenArea;

Query openQuery(std::string_view text, std::span<const Value> values);
/// What `XQLEXISTS` answers, for values already converted. No work area is opened for it.
bool findsRow(std::string_view text, std::span<const Value> values);

template <class... Values>
Query XQL(std::string_view text, const Values&... values) {
    return openQuery(text, std::array<Value, sizeof...(Values)>{toValue(values)...});
}

/// Whether a row matches.
template <class... Values>
bool XQLEXISTS(std::string_view text, const Values&... values) {
    return findsRow(text, std::array<Value, sizeof...(Values)>{toValue(values)...});
}

/// The text with its values written into it, as literals that they cannot break out of.
template <class... Values>
std::string XQLPARSE(std::string_view text, const Values&... values) {
    return withSqlLiterals(text, std::array<Value, sizeof...(Values)>{toValue(values)...});
}

/// False for a query on per-year files that names no year, and so reaches only the current one.
bool XQLISKNOWN(std::string_view text);

}  // namespace vostrel
