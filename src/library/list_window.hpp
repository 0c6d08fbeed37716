#pragma once

#include <string_view>

namespace vostrel {

/// Opens the application's list window of that class, and moves the oldest such window to the record.
/// The selected work area stays.
void pokazWOknie(std::string_view cKlasaOkna, int nRekord);

}  // namespace vostrel
