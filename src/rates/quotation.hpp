#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "platform/runtime/conversion.hpp"

namespace vostrel {

/// What a rate source says of a day. The host sees {rate, table number}, or the bare rate without a table.
struct Notowanie {
    static constexpr int brakKursu = -1;

    Decimal nKurs = brakKursu;
    std::optional<std::string> cTabela;

    bool maKurs() const { return !nKurs.isZero() && nKurs != brakKursu; }
};

template <>
struct Conversion<Notowanie> {
    static Notowanie from(const Value& xNotowanie) {
        if (!xNotowanie.isArray())
            return {xNotowanie.number(), {}};
        return {xNotowanie.array().at(1).number(), fromValue<std::optional<std::string>>(xNotowanie.array().at(2))};
    }
    static Value to(const Notowanie& notowanie) {
        return notowanie.cTabela ? Value(Array{notowanie.nKurs, *notowanie.cTabela}) : Value(notowanie.nKurs);
    }
};

/// What `odczytaj` finds in a server's answer. An answer that is garbled, or whose number is no rate, has none.
Notowanie odczytajNotowanie(std::invocable auto odczytaj) {
    constexpr int nGranicaKursu = 1'000'000;
    try {
        const Notowanie notowanie = odczytaj();
        return notowanie.nKurs > 0 && notowanie.nKurs < nGranicaKursu ? notowanie : Notowanie();
    } catch (const RuntimeError&) {
        return {};
    }
}

}  // namespace vostrel
