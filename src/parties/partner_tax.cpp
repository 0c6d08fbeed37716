/*
 * Derives a partner's form of income tax from the row and, failing that, from the firm's settings,
 * and reads or sets the December inventory flag. Both depend on the state returned by oFirma().
 */
#include <algorithm>

#include "parties/partner.hpp"
#include "platform/application/firm.hpp"
#include "platform/morwal/tables.hpp"

namespace vostrel {
namespace {

std::string formaOpodatkowania(const RowView& wspolnik, std::string_view cPole) {
    constexpr int nPodatekLiniowy = 2;
    // The row's own entry wins; after it the tax card goes before the flat rate, so the order of
    // these tests matters.
    if (!wspolnik.empty(cPole))
        return wspolnik.text(cPole);
    if (oFirma().kartaPodatkowa)
        return "KARTA";
    if (oFirma().ryczalt)
        return "RYCZALT";
    return oFirma().pkpir && wspolnik.integer("PIT5L") == nPodatekLiniowy ? "PIT5L" : "PIT5";
}

bool liczyInwentaryzacje(const RowView& wspolnik) {
    return wspolnik.logical("INWENT12");
}

}  // namespace

std::string Wspolnik::D1FORMA(const RowView& wspolnik) {
    return formaOpodatkowania(wspolnik, "D1FORMA");
}

std::string Wspolnik::D2FORMA(const RowView& wspolnik) {
    return formaOpodatkowania(wspolnik, "D2FORMA");
}

bool Wspolnik::wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudnia(const Value& xUstaw) {
    const OpenTable wspolnicy = OTWORZZBIOR("WSPOLNIK");
    if (!wspolnicy || wspolnicy->atEnd())
        return false;
    // With any other number of partners xUstaw is ignored, and one marked row is enough for true.
    if (!wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudniaDostepne())
        return std::ranges::any_of(wspolnicy, liczyInwentaryzacje);
    // Without the lock nothing is written. The result is read back from the row afterwards, so it
    // shows what is stored and not what was requested.
    if (xUstaw.isLogical())
        if (const Lock blokada = RECLOCK(*wspolnicy))
            wspolnicy->set("INWENT12", xUstaw);
    return liczyInwentaryzacje(*wspolnicy);
}

bool Wspolnik::wPodatkuDochodowymUwzgledniajInwentaryzacjeKoncowaGrudniaDostepne() {
    return oFirma().IloscWspolnikow == 1;
}

}  // namespace vostrel
