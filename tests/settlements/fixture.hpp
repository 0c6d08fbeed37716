#pragma once

#include "platform/runtime/clock.hpp"
#include "support/firm.hpp"

namespace vostrel {

/// A firm on Friday, 10 May 2024, whose rows belong to one invoice unless they say otherwise.
class SettlementTest : public FirmTest {
protected:
    static constexpr Date now{2024, 5, 10};
    static constexpr Date issued{2024, 3, 5};
    static constexpr int receivable = 1;
    static constexpr int liability = 2;

    SettlementTest() { fixToday(now); }

    /// The fields, and each of the defaults that they do not name.
    static Fields over(const Fields& defaults, Fields fields) {
        for (const FieldValue& preset : defaults)
            if (std::ranges::count(fields, preset.field, &FieldValue::field) == 0)
                fields.push_back(preset);
        return fields;
    }

    static Fields entry(Fields fields) {
        return over({{"NAZWA_SKR", "ŻUBR"}, {"NUMER_DOK", "FV 1"}, {"DATA", issued}, {"ROZL_TYP", receivable}},
                    std::move(fields));
    }

    static void pay(const Decimal& amount, Date day, Fields fields = {}, std::optional<int> year = {}) {
        const Fields payment{
            {"NAZWA_SKR", "ŻUBR"}, {"NUMER_DOK", "FV 1"}, {"DATA_DOK", issued}, {"DATA", day}, {"KWOTA", amount}};
        addRow("ZAPLATK", over(payment, std::move(fields)), year);
    }

    /// Sends a message that takes the invoice's key.
    Value ofInvoice(std::string_view message) const {
        const ExpectAreaKept kept;
        return settlements(message, "ŻUBR", "FV 1", issued, 2024);
    }

    /// The answer to such a message, and what it leaves in its fifth argument.
    static Value withFifth(const std::string& message) {
        eval(R"(fifth := "as passed")");
        return eval("{FunkcjeRozliczenia():" + message + R"(("ŻUBR", "FV 1", StoD("20240305"), 2024, @fifth), fifth})");
    }

    /// One field of every row of a table.
    static Value column(std::string_view table, const std::string& field, std::optional<int> year = {}) {
        Array values;
        const Value rows = rowsOf(table, {field}, year);
        for (const Value& row : rows.array())
            values.add(row.array().at(1));
        return values;
    }

    const Receiver settlements{"FunkcjeRozliczenia"};
};

}  // namespace vostrel
