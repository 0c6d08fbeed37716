#pragma once

#include <string>
#include <string_view>

namespace vostrel::NumerDokumentu {

/// The key by which two ways of writing one number compare equal: its digits and plain letters in upper case,
/// without a leading "WN ", "FV " or "FS ", filled to the width of a document number.
std::string normalizuj(std::string_view cNumer);

}  // namespace vostrel::NumerDokumentu
