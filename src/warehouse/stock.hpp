#pragma once

#include <optional>

#include "warehouse/item.hpp"

namespace vostrel {

/// A point in an item's history: the end of a day, or one line of that day. The host passes a date or {date, row
/// number}.
struct Chwila {
    Date dData;
    std::optional<int> nWiersz;

    /// Whether a line is not done yet at this point. The line that it names is done, unless `lWlacznie` is false.
    bool poprzedza(const RowView& pozycja, std::optional<bool> lWlacznie) const;
};

template <>
struct Conversion<Chwila> {
    static Chwila from(const Value& xChwila) {
        if (xChwila.isArray())
            return {xChwila.array().at(1).date(), xChwila.array().at(2).integer()};
        return {xChwila.date()};
    }
};

}  // namespace vostrel

namespace vostrel::FunkcjeMagazynu {

/// The stock that is not reserved; 1e20 for a service, which has no limit, and 0 for an item that is not there.
Decimal dostepnyStan(const KluczTowaru& towar);

/// The present stock with every movement after the point undone; without a point, all of them.
/// Left out, the present stock is the item's, and the answer is 0 for an item that is not there.
Decimal stan(const KluczTowaru& towar, const std::optional<Chwila>& chwila, std::optional<Decimal> nStan,
             std::optional<bool> lWlacznie);

}  // namespace vostrel::FunkcjeMagazynu
