#pragma once

#include <string_view>

/// A person who is insured as working with one of the firm's owners.
namespace vostrel::OsobaWspolpracujaca {

/// Whether an insurance title code, for the host by default its current record's `KOD_T_UB`, is such a person's.
bool toOsobaWspolpracujaca(std::string_view cKodTytulu);

/// Whether a record counts with the main person of that PESEL. `cWskazany` is the PESEL that the record
/// names, for the host by default its current record's `WSP_PESEL`; a record that names nobody counts with everybody.
bool doliczDo(std::string_view cPesel, std::string_view cWskazany);

}  // namespace vostrel::OsobaWspolpracujaca
