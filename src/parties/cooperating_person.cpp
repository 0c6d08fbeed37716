#include "parties/cooperating_person.hpp"

#include "library/defaults.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {

bool OsobaWspolpracujaca::toOsobaWspolpracujaca(std::optional<std::string_view> cKodTytulu) {
    constexpr std::string_view cTytulWspolpracy = "0511";
    return lubPole(cKodTytulu, "KOD_T_UB").starts_with(cTytulWspolpracy);
}

bool OsobaWspolpracujaca::doliczDo(std::string_view cPesel, std::optional<std::string_view> cWskazany) {
    const std::string cGlowny = trim(lubPole(cWskazany, "WSP_PESEL"));
    return cGlowny.empty() || cGlowny == trim(cPesel);
}

}  // namespace vostrel
