#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "parties/country_record.hpp"

// The two tables behind the country rules. The host may read and replace both.
namespace vostrel::KodKraju {

/// A row of the built-in table.
struct Panstwo {
    std::string cKod;
    std::string cNazwa;
    std::string cPrzyimek;
    std::string cMiejscownik;

    static constexpr std::tuple asArray{&Panstwo::cKod, &Panstwo::cNazwa, &Panstwo::cPrzyimek, &Panstwo::cMiejscownik};
};

/// The built-in table: Poland under a blank code, then the European Union and Great Britain.
std::vector<Panstwo>& aKod();
/// The firm's table of all countries; none until it is needed.
std::optional<KrajRekord::Lista>& aKraj();

/// Builds the built-in table and forgets the other.
void initClass();
/// Loads `aKraj` unless it has a record.
void ensureKraj();
/// `aKraj`, loaded.
const KrajRekord::Lista& repozytorium();

}  // namespace vostrel::KodKraju
