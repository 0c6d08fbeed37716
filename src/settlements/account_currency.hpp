#pragma once

#include <string>
#include <string_view>

namespace vostrel::FunkcjeRozliczenia {

/// The currency of one of the firm's bank accounts; "" when there is no such account.
std::string walutaKonta(std::string_view cKonto);

}  // namespace vostrel::FunkcjeRozliczenia
