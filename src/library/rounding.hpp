#pragma once

#include "platform/application/variables.hpp"
#include "platform/morwal/numbers.hpp"

// Half away from zero, to the decimals that each kind of number has.
namespace vostrel {

/// An amount of money.
inline Decimal doGroszy(const Decimal& nKwota) {
    return ZAOKRAGLIJ(nKwota, 2);
}

inline Decimal zaokraglijCene(const Decimal& nCena) {
    return ZAOKRAGLIJ(nCena, MagazynIMPP());
}

inline Decimal zaokraglijIlosc(const Decimal& nIlosc) {
    return ZAOKRAGLIJ(nIlosc, IloscIMPP());
}

/// A margin or a mark-up in per cent.
inline Decimal zaokraglijMarze(const Decimal& nMarza) {
    return ZAOKRAGLIJ(nMarza, MarzaIMPP());
}

}  // namespace vostrel
