#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/value.hpp"

// The schedules of what is open: posted entries, then those not yet posted, then unposted warehouse invoices.
// Each is an array of the rows of schedule_row.hpp.
//
// `cNazwaSkr` is one contractor, with the blanks of its field; empty for all. `dDoDnia` is the day to draw the
// schedule for; empty for today, and only then are warehouse invoices listed.
namespace vostrel::FunkcjeRozliczenia {

Array przygotujTerminarzZobowiazanWPamieci(std::optional<std::string_view> cNazwaSkr, std::optional<Date> dDoDnia);
/// For `cRodzaj` see schedule_scope.hpp.
Array przygotujTerminarzNaleznosciWPamieci(std::optional<std::string_view> cNazwaSkr, std::optional<Date> dDoDnia,
                                           std::optional<std::string_view> cRodzaj);

}  // namespace vostrel::FunkcjeRozliczenia
