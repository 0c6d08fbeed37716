#pragma once

#include "fixedassets/document_settling.hpp"

namespace vostrel {

/// The methods of depreciation, in the field `AMORTYZ`. Any other number means none.
enum class RodzajAmortyzacji { liniowa = 1, stalaKwota = 2, jednorazowa = 3 };

/// What an asset's method gives for a period, before any limit is applied.
struct Odpis {
    Decimal nKwota;
    RodzajAmortyzacji rodzaj;
    bool lZawieszona = false;
    /// False when the asset is not being depreciated at all, and its record is to stay as it is.
    bool lDoZapisu = true;
};

struct PodstawaOdpisu {
    Decimal nPoczatkowa;
    Decimal nPozostala;  ///< the net value before this write-off
    ZmianyZDokumentow zmiany;
};

/// Whether the firm lets write-offs be evened out by a few grosze.
bool czyWyrownywacOdpisy();

/// The write-off of one month, December's with what rounding has left of the yearly amount.
Odpis odpisMiesieczny(const RowView& srodek, Miesiac miesiac, const PodstawaOdpisu& podstawa);

}  // namespace vostrel
