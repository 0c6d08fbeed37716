#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/row.hpp"

// Taking an entry, which is of the table `cZrodlo`, to the table of the name or path `cCel`.
// The copy is made whole or not at all: whatever fails raises an error and leaves the entry where it is.
namespace vostrel::FunkcjeKsiegowe {

/// With `lZamknij` false the target stays open and selected, and the copy locked, for the caller to finish.
void copyRecord(const RowView& wpis, std::string_view cZrodlo, std::string_view cCel,
                std::optional<bool> lZamknij = {});

/// Copies the entry, and then deletes it. For one that is gone meanwhile it raises an error, with the area at its end.
void moveRecord(const RowView& wpis, std::string_view cZrodlo, std::string_view cCel);

}  // namespace vostrel::FunkcjeKsiegowe
