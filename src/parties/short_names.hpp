#pragma once

#include <string>
#include <string_view>

namespace vostrel::Kontrahent {

/// The name without the usual words for a legal form or a trade, in whatever letter case.
std::string uproscNazweSkrocona(std::string_view cNazwa);

}  // namespace vostrel::Kontrahent
