#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/object.hpp"

/// Countries by code and by name. An argument that is left out is empty.
namespace vostrel::KodKraju {

/// The code of a country given by any name or code; two blanks for an unknown one. Two characters stay as they are.
std::string kod(std::string_view cKraj);

/// Of a code in the built-in table: "Niemcy", "w Niemczech", "Niemczech". Empty for any other code.
std::string kraj(std::optional<std::string_view> cKod);
std::string wKraju(std::string_view cKod);
std::string kraju(std::string_view cKod);

/// The codes of the built-in table, the blank one first.
std::vector<std::string> pobierz();
/// Lists those codes in a drop-down field, selects the blank one and answers the field.
Object& dodajDoPolaZwijanego(Object& oPole);

/// Whether a code or name is that of a member state other than Poland.
bool uniaEuropejska(std::optional<std::string_view> cKraj);

/// The Polish name of a three-letter code; an unknown code comes back filled to three characters.
std::string Alpha3Nazwa(std::optional<std::string_view> cKod);

/// The Polish name of a country given by any name or code; an unknown one comes back trimmed and upper-cased.
std::string NormalizujNazweKraju(std::optional<std::string_view> cKraj);

/// Whether a name or code means Poland, as an empty one does.
bool toPolska(std::optional<std::string_view> cKraj);

/// The member state behind the pseudo-code of a region with VAT rates of its own; any other code as it is.
std::string prawdziwyKodKraju(std::string_view cKod);

}  // namespace vostrel::KodKraju
