#pragma once

#include <string>
#include <tuple>

#include "platform/morwal/tables.hpp"

namespace vostrel {

/// What a finder answers for each row; the host sees {table, record number}.
struct ZnalezionyWiersz {
    std::string cTabela;
    int nRekord = 0;

    static constexpr std::tuple asArray{&ZnalezionyWiersz::cTabela, &ZnalezionyWiersz::nRekord};

    bool operator==(const ZnalezionyWiersz&) const = default;

    /// The table, opened by its name and standing on the record. Raises an error when it is not there.
    OpenTable otworz() const;
    /// The same for the library alone, in no work area: for a row that the host is not to read.
    RowView wiersz() const { return openRecord(cTabela, nRekord); }
};

}  // namespace vostrel
