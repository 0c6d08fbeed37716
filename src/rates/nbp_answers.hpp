#pragma once

#include <string_view>

#include "rates/quotation.hpp"

/// Reading what the national bank sends. Each answers the rate for `nPrzelicznik` units, and raises an error for
/// a text that is not well-formed.
namespace vostrel::OdpowiedzNBP {

/// An answer of the API, in JSON or in XML.
Notowanie zAPI(std::string_view cOdpowiedz, const Decimal& nPrzelicznik);
/// A currency's position in a table file; its code is in upper case.
Notowanie zPlikuTabeli(std::string_view cPlik, std::string_view cKod, const Decimal& nPrzelicznik);

}  // namespace vostrel::OdpowiedzNBP
