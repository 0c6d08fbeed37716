#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/row.hpp"

namespace vostrel::FunkcjeKsiegowe {

/// Ten random digits and letters. It is looked up nowhere.
std::string newUID();

/// Gives an entry an identifier, unless it has one or cannot be locked.
void uzupelnijUIDJesliBrakuje(const RowView& wpis);

/// Whether an identifier, or an e-invoice's reference, is used by an entry or a warehouse document from the year
/// before the accounting one on, or by a document imported in the accounting year.
bool istniejeUID(std::string_view cUID);
bool istniejeKsef(std::string_view cKsefRef);

}  // namespace vostrel::FunkcjeKsiegowe
