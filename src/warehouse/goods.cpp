/*
 * Finds goods by whichever identifier is filled in, and sends the stock or prices of the current
 * goods to the online catalogue. The three `synchronizuj` functions take no arguments and work on
 * `currentRow()`, so the caller must first stand on the goods' row.
 */
#include "warehouse/goods.hpp"

#include "platform/application/firm_settings.hpp"
#include "platform/application/variables.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/text.hpp"
#include "warehouse/unit_prices.hpp"

namespace vostrel::Towar {
namespace {

// Each message starts with the same four arguments; `dane` follows them, one value for the stock,
// a price and its VAT rate for a price.
template <class... Dane>
void wyslijDoKatalogu(std::string_view cKomunikat, const Row& towar, const Dane&... dane) {
    constexpr bool lSynchronizowany = true;
    classObject("KartotekaTowarowInternetowychZmien")
        .send(cKomunikat, towar.text("MAGAZYN"), towar.text("INDEX"), towar.text("EAN13"), lSynchronizowany, dane...);
}

void synchronizujPoziomCeny(std::string_view cPoleCeny, std::string_view cPoleZgody, std::string_view cKomunikat) {
    const Row towar = currentRow();
    if (oUstawieniaFirmy()["KTISCN"].empty() || !towar.logical(cPoleZgody))
        return;
    const Decimal nCena = towar.number(cPoleCeny);
    const int nStawka = towar.integer("STAWKAVAT");
    // With gross pricing the stored price goes out unchanged; otherwise the VAT of the goods' own
    // rate is added first.
    wyslijDoKatalogu(cKomunikat, towar, CenyBrutto() ? nCena : FunkcjeMagazynu::cenaBrutto(nCena, nStawka), nStawka);
}

}  // namespace

std::optional<KluczTowaru> znajdz(std::optional<std::string_view> cKodKreskowy, std::optional<std::string_view> cIndeks,
                                  std::optional<std::string_view> cNazwa) {
    // A filled identifier without a match falls through to the next one, so an unknown bar code
    // with a known index still finds the goods.
    for (const auto& [cPole, cSzukany] : {std::pair{"EAN13", cKodKreskowy}, {"INDEX", cIndeks}, {"NAZWA", cNazwa}}) {
        if (isBlank(cSzukany.value_or("")))
            continue;
        if (const Query towar = XQL("FROM TOWAR WHERE " + std::string(cPole) + "={1}", cSzukany))
            return KluczTowaru::zWiersza(*towar);
    }
    return std::nullopt;
}

void synchronizujStan() {
    const Row towar = currentRow();
    // Reserved pieces are not offered: a stock of 10 with 3 reserved is sent as 7.
    if (oUstawieniaFirmy()["KTISST"] && towar.logical("SYNC_STAN"))
        wyslijDoKatalogu("zmienStanAutomatycznie", towar, towar.number("STAN") - towar.number("REZERWA"));
}

void synchronizujCene() {
    synchronizujPoziomCeny("CENA", "SYNC_CENA", "zmienCeneAutomatycznie");
}

void synchronizujCene2() {
    synchronizujPoziomCeny("CENA2", "SYNC_CENA2", "zmienCene2Automatycznie");
}

}  // namespace vostrel::Towar
