#pragma once

#include <algorithm>

#include "platform/runtime/clock.hpp"
#include "support/firm.hpp"

namespace vostrel {

/// A firm that buys and sells, on 10 May 2024.
class TradeTest : public FirmTest {
protected:
    TradeTest() { fixToday(day(10)); }

    static Date day(int ofMay) { return {2024, 5, ofMay}; }

    /// The fields, and those of the defaults that they do not name.
    static Fields withDefaults(Fields fields, const Fields& defaults) {
        for (const FieldValue& fallback : defaults)
            if (std::ranges::find(fields, fallback.field, &FieldValue::field) == fields.end())
                fields.push_back(fallback);
        return fields;
    }

    /// Fields of a row of the item "A" in the warehouse "01", unless they name another.
    static Fields ofItem(const Fields& fields) { return withDefaults(fields, {{"MAGAZYN", "01"}, {"INDEX", "A"}}); }

    /// Adds a document of a yearly series, and answers the record number of its last line.
    static int addDocument(const char* symbol, int number, Date date, const Fields& header,
                           const std::vector<Fields>& lines) {
        const Fields key{{"SYMBOL", symbol}, {"NUMER", number}, {"DATA_DOK", date}};
        addRow("OBROTYD", withDefaults(header, key), date.year());
        int last = 0;
        for (const Fields& line : lines)
            last = addRow("OBROTYT", withDefaults(ofItem(line), key), date.year());
        return last;
    }

    static Fields line(const Decimal& quantity, const Decimal& price, int rateKey = 22, const Fields& more = {}) {
        return withDefaults(more, {{"ILOSC", quantity}, {"CENA", price}, {"STAWKAVAT", rateKey}});
    }

    /// The header fields of a correction.
    static Fields correcting(const char* symbol, int number, int year = 2024) {
        return {{"KROK", year}, {"KSYMBOL", symbol}, {"KNUMER", number}};
    }

    /// A per-rate table that begins with these amounts.
    static Value table(std::vector<Value> amounts) {
        amounts.resize(11, 0);
        return Array(amounts);
    }

    const Receiver warehouse{"FunkcjeMagazynu"};
};

}  // namespace vostrel
