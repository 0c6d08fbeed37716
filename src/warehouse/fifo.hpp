#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "warehouse/stock.hpp"

namespace vostrel::FunkcjeMagazynu {

/// A part of the stock that came in at one price. A correction takes a part back with a negative layer.
struct WarstwaFifo {
    Decimal nIlosc;
    Decimal nCena;  ///< net, in złoty
    Date dData;
    int nWiersz = 0;  ///< the receipt's line

    static constexpr std::tuple asArray{&WarstwaFifo::nIlosc, &WarstwaFifo::nCena, &WarstwaFifo::dData,
                                        &WarstwaFifo::nWiersz};
};

/// The stock at a point as what is left of the newest receipts, oldest layer first; none for a service or without
/// stock. What no receipt explains is dated today, at the oldest receipt's price or else the item's purchase price.
std::vector<WarstwaFifo> stanFifo(const KluczTowaru& towar, const std::optional<Chwila>& chwila,
                                  std::optional<bool> lWlacznie);

}  // namespace vostrel::FunkcjeMagazynu
