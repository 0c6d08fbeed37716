#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/row.hpp"

namespace vostrel::FunkcjeKsiegowe {

/// Deletes an entry with its payment, attachments and portal copy. Unless it is a reversal, then asks about
/// its internal proof, its cash documents and, unless `lDokumentyMagazynowe` is false, its warehouse documents.
/// Payments and cash documents are those of the accounting year, whatever the entry's own.
///
/// The host's classes that it calls read the entry as the current record, and the selected area is the caller's again
/// at the end. `lWieleDokumentow` says that this is one of a series. Answers false, with nothing changed, while another
/// workstation is posting and when the entry is already gone.
bool usunDokumentKsiegowy(const RowView& wpis, std::optional<bool> lDokumentyMagazynowe = {},
                          std::optional<bool> lWieleDokumentow = {});

/// Asks, and deletes the entry with an identifier; the year defaults to the accounting one. `bPo` runs whenever the
/// user has agreed. Answers NIL; the class object, after a failure notice, when there is no such entry.
Value usunDokumentKsiegowyWgUID(std::string_view cTabela, std::optional<int> nRok, std::string_view cUID,
                                const std::optional<Block>& bPo);

}  // namespace vostrel::FunkcjeKsiegowe
