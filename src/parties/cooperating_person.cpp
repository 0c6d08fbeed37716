/*
 * Two tests on texts alone, one by the start of a code and one by comparing trimmed numbers.
 */
#include "parties/cooperating_person.hpp"

#include "platform/runtime/text.hpp"

namespace vostrel {

bool OsobaWspolpracujaca::toOsobaWspolpracujaca(std::string_view cKodTytulu) {
    constexpr std::string_view cTytulWspolpracy = "0511";
    // Only the start counts: "051100" passes, " 0511" does not.
    return cKodTytulu.starts_with(cTytulWspolpracy);
}

bool OsobaWspolpracujaca::doliczDo(std::string_view cPesel, std::string_view cWskazany) {
    const std::string cGlowny = trim(cWskazany);
    return cGlowny.empty() || cGlowny == trim(cPesel);
}

}  // namespace vostrel
