#pragma once

#include <string>
#include <string_view>

namespace vostrel::FunkcjeRozliczenia {

/// The code of a contractor's sales representative; three blanks when there is no such contractor.
std::string PrzedstawicielHandlowy(std::string_view cNazwaSkr);

}  // namespace vostrel::FunkcjeRozliczenia
