/*
 * Sends the free stock or a price level of one row of goods to the online catalogue, and does
 * nothing unless a firm setting and a flag on the row both allow it. The two price functions
 * differ only in the fields and the message they hand to a shared step, and stock and prices leave
 * through the same sender.
 */
#include "warehouse/online_catalogue.hpp"

#include "platform/application/firm_settings.hpp"
#include "platform/application/variables.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/work_areas.hpp"
#include "warehouse/unit_prices.hpp"

namespace vostrel::Towar {
namespace {

// The extra values follow the four fixed arguments in the order given: one number for stock, the
// price and then the VAT rate for a price.
template <class... Dane>
void wyslijDoKatalogu(std::string_view cKomunikat, const RowView& towar, const Dane&... dane) {
    constexpr bool lSynchronizowany = true;
    // The catalogue's class is the host's: it gets the goods as its current record.
    const SelectedRow naTowarze(towar);
    classObject("KartotekaTowarowInternetowychZmien")
        .send(cKomunikat, towar.text("MAGAZYN"), towar.text("INDEX"), towar.text("EAN13"), lSynchronizowany, dane...);
}

void synchronizujPoziomCeny(const RowView& towar, std::string_view cPoleCeny, std::string_view cPoleZgody,
                            std::string_view cKomunikat) {
    if (oUstawieniaFirmy()["KTISCN"].empty() || !towar.logical(cPoleZgody))
        return;
    const Decimal nCena = towar.number(cPoleCeny);
    // The rate is needed twice: to turn a net price into a gross one, and as the last value of the
    // message.
    const int nStawka = towar.integer("STAWKAVAT");
    wyslijDoKatalogu(cKomunikat, towar, CenyBrutto() ? nCena : FunkcjeMagazynu::cenaBrutto(nCena, nStawka), nStawka);
}

}  // namespace

void synchronizujStan(const RowView& towar) {
    // With 10 in stock and 3 reserved, the message carries 7.
    if (oUstawieniaFirmy()["KTISST"] && towar.logical("SYNC_STAN"))
        wyslijDoKatalogu("zmienStanAutomatycznie", towar, towar.number("STAN") - towar.number("REZERWA"));
}

void synchronizujCene(const RowView& towar) {
    synchronizujPoziomCeny(towar, "CENA", "SYNC_CENA", "zmienCeneAutomatycznie");
}

void synchronizujCene2(const RowView& towar) {
    synchronizujPoziomCeny(towar, "CENA2", "SYNC_CENA2", "zmienCene2Automatycznie");
}

}  // namespace vostrel::Towar
