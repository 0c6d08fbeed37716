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

/// The locks of the asset and of its documents that `rozliczDokumenty` may settle up to a month, the only rows that a
/// stored write-off writes, each read again under its lock.
std::vector<Lock> zablokujDoRozliczenia(const RowView& srodek, Miesiac miesiac);

/// Marks an asset's documents as settled, up to a month. An improvement larger than `nWolnyLimit`, what is left of
/// the de minimis limit, waits.
ZmianyZDokumentow rozliczDokumenty(const RowView& srodek, Miesiac miesiac, const Decimal& nWolnyLimit);

/// Marks the documents that `rozliczDokumenty` settled as not settled again.
void cofnijRozliczenie(const RowView& srodek, Miesiac miesiac, const ZmianyZDokumentow& zmiany);

}  // namespace vostrel
