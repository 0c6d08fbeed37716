#include "warehouse/goods.hpp"

#include "platform/application/firm_settings.hpp"
#include "platform/application/variables.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::Towar {
namespace {

template <class... Dane>
void wyslijDoKatalogu(std::string_view cKomunikat, const Row& towar, const Dane&... dane) {
    constexpr bool lSynchronizowany = true;
    classObject("KartotekaTowarowInternetowychZmien")
        .send(cKomunikat, towar.text("MAGAZYN"), towar.text("INDEX"), towar.text("EAN13"), lSynchronizowany, dane...);
}

}  // namespace

std::optional<Klucz> znajdz(std::optional<std::string_view> cKodKreskowy, std::optional<std::string_view> cIndeks,
                            std::optional<std::string_view> cNazwa) {
    for (const auto& [cPole, cSzukany] : {std::pair{"EAN13", cKodKreskowy}, {"INDEX", cIndeks}, {"NAZWA", cNazwa}}) {
        if (isBlank(cSzukany.value_or("")))
            continue;
        if (const Query towar = XQL("FROM TOWAR WHERE " + std::string(cPole) + "={1}", cSzukany))
            return Klucz{towar->text("MAGAZYN"), towar->text("INDEX")};
    }
    return std::nullopt;
}

void synchronizujStan() {
    const Row towar = currentRow();
    if (oUstawieniaFirmy()["KTISST"] && towar.logical("SYNC_STAN"))
        wyslijDoKatalogu("zmienStanAutomatycznie", towar, towar.number("STAN") - towar.number("REZERWA"));
}

}  // namespace vostrel::Towar
