#pragma once

/// The codes of `TYP_FAKT` that Tekra's transaction-type field names.
namespace vostrel::PoleTypuTransakcji {

constexpr int pozaTerytoriumKraju = 4;
constexpr int wewnatrzwspolnotoweNabycieSrodkaTransportu = 5;
constexpr int pozaTerytoriumKrajuArt100 = 6;
constexpr int wewnatrzwspolnotoweNabyciePaliw = 10;

}  // namespace vostrel::PoleTypuTransakcji
