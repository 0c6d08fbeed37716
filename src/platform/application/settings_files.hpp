#pragma once

#include <string>
#include <string_view>

#include "platform/tekra/ini_file.hpp"

// The application's settings files. They are read afresh at each call, on the host's thread.
namespace vostrel {

namespace Ustawienia {

/// The file of that name, with ".ini", in the data root; an empty one while there is no firm.
IniFile ini(std::string_view name);

}  // namespace Ustawienia

/// A web service, by its key in the section [Adresy] of "Ustawienia.ini".
struct WebService {
    std::string_view key;
    std::string_view usualAddress;

    /// Scheme and host, without a closing "/".
    std::string baseAddress() const;
};

namespace Adresy {

constexpr WebService NBP_API{"NBP_API", "https://api.nbp.pl"};
constexpr WebService NBP_PLIKI{"NBP_PLIKI", "https://static.nbp.pl"};
constexpr WebService NBP_WWW{"NBP_WWW", "https://nbp.pl"};
constexpr WebService EBC{"EBC", "https://data-api.ecb.europa.eu"};
/// The maker's site. A reserved name stands for it until the setting gives the real one.
constexpr WebService ZELVANA{"ZELVANA", "https://zelvana.example"};

}  // namespace Adresy
}  // namespace vostrel
