#pragma once

#include <vector>

#include "fixedassets/months.hpp"
#include "platform/runtime/file_locks.hpp"
#include "platform/runtime/row.hpp"

namespace vostrel {

/// What the documents that a stored write-off has just taken in add to it.
struct ZmianyZDokumentow {
    Decimal nUlepszenia50;   ///< improvements written off at once, within the de minimis limit
    Decimal nUlepszenia100;  ///< improvements written off at once, without a limit
    Decimal nZmianaUmorzenia;
    Decimal nZmianaOdpisu;
    std::vector<int> aRozliczone;  ///< the record numbers of the documents
};

/// What a stored write-off writes, locked before its group begins: the asset, and its documents that are not settled
/// and are dated up to the month, read again under their locks.
struct DoRozliczenia {
    std::vector<Lock> aBlokady;
    std::vector<int> aDokumenty;  ///< the record numbers of the documents, in their order
};
DoRozliczenia zablokujDoRozliczenia(const RowView& srodek, Miesiac miesiac);

/// Marks those of an asset's documents as settled. An improvement larger than `nWolnyLimit`, what is left of the de
/// minimis limit, waits.
ZmianyZDokumentow rozliczDokumenty(const RowView& srodek, Miesiac miesiac, const Decimal& nWolnyLimit,
                                   const DoRozliczenia& doRozliczenia);

/// Marks the documents that `rozliczDokumenty` settled as not settled again.
void cofnijRozliczenie(const RowView& srodek, Miesiac miesiac, const ZmianyZDokumentow& zmiany);

}  // namespace vostrel
