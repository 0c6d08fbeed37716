/*
 * Decides whether a contractor's data can come from the caller's row and otherwise reads them from
 * KLIENT. The batch lives in one shared Seria: wczytaj sets its name, the first czytajKartoteke
 * opens its query, later reads reuse it, and zakoncz drops both. Outside a batch the query is
 * opened and closed around each read.
 */
#include "parties/contractor_source.hpp"

#include <algorithm>

#include "library/class_variables.hpp"
#include "platform/application/firm_settings.hpp"
#include "platform/application/variables.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/runtime/scope_exit.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::Kontrahent {
namespace {

/// The batch.
struct Seria {
    static constexpr std::string_view owner = "Kontrahent";

    // False when no batch is running, whatever the name.
    bool dotyczy(std::string_view cKontrahent) const { return cNazwaSkr && sameText(*cNazwaSkr, cKontrahent); }

    // Set only while a batch runs; XqlClose goes by it when it decides whether the query stays
    // open.
    std::optional<std::string> cNazwaSkr;
    Query klient;        ///< outside a batch, open for one read only
    int nWorkSpace = 0;  ///< the area that was selected when the query opened
};

Seria& seria() {
    return classVariables<Seria>();
}

// A blank setting names nobody; without that check a blank short name would count as the
// pseudo-contractor. Case counts.
bool toPseudokontrahent(std::string_view cUstawiony, std::string_view cNazwaSkr) {
    return !isBlank(cUstawiony) && trim(cUstawiony) == trim(cNazwaSkr);
}

bool jestPole(const RowView& rekord, std::span<const std::string_view> aPola) {
    return rekord.has("NAZWA_SKR") &&
           std::ranges::all_of(aPola, [&](std::string_view cPole) { return rekord.has(cPole); });
}

// If the PNIDAKJN setting is empty, a copy whose fields are all blank is accepted too; otherwise
// at least one of them must be filled. An empty aPola gives false either way.
bool mozePobrac(const RowView& rekord, std::span<const std::string_view> aPola) {
    const bool lTakzePusta = oUstawieniaFirmy()["PNIDAKJN"].empty();
    return jestPole(rekord, aPola) &&
           std::ranges::any_of(aPola, [&](std::string_view cPole) { return lTakzePusta || !rekord.empty(cPole); });
}

bool XqlOpen(std::string_view cNazwaSkr) {
    Seria& stan = seria();
    // Must come before the query is tested: ending the batch closes a query that belongs to
    // another contractor, so it cannot be taken for this one's.
    if (!stan.dotyczy(cNazwaSkr))
        zakoncz();
    if (!stan.klient && !isBlank(cNazwaSkr)) {
        // Noted before the query opens, so that XqlClose can go back to the caller's area.
        stan.nWorkSpace = selectedArea();
        stan.klient = wierszKartoteki(cNazwaSkr);
    }
    return static_cast<bool>(stan.klient);
}

// In a batch only the area is switched back and the query stays open for the next read.
void XqlClose() {
    Seria& stan = seria();
    if (stan.cNazwaSkr)
        selectArea(stan.nWorkSpace);
    else
        stan.klient.close();
}

}  // namespace

bool czyIncydentalny(std::string_view cNazwaSkr) {
    return toPseudokontrahent(cKontrahentIncydentalny(), cNazwaSkr);
}

bool czyAnonimowy(std::string_view cNazwaSkr) {
    return toPseudokontrahent(cKontrahentAnonimowy(), cNazwaSkr);
}

bool czyBrak(std::string_view cNazwaSkr) {
    return toPseudokontrahent(cKontrahentBrak(), cNazwaSkr);
}

void wczytaj(std::string_view cNazwaSkr) {
    // Naming the same contractor again keeps the query that is already open. The name is set
    // afterwards because zakoncz clears it.
    if (!seria().dotyczy(cNazwaSkr))
        zakoncz();
    seria().cNazwaSkr = cNazwaSkr;
}

void zakoncz() {
    seria().cNazwaSkr.reset();
    seria().klient.close();
}

std::string nazwaSkrocona(const RowView& rekord, std::optional<std::string_view> cNazwaSkr) {
    if (cNazwaSkr)
        return std::string(*cNazwaSkr);
    const std::optional<std::string>& cSerii = seria().cNazwaSkr;
    return cSerii ? *cSerii : rekord.optionalText("NAZWA_SKR");
}

bool maKopie(const RowView& rekord, std::string_view cNazwaSkr, std::span<const std::string_view> aPola) {
    // The order matters: mozePobrac also checks that the record has NAZWA_SKR before it is read
    // here.
    return mozePobrac(rekord, aPola) && rekord.text("NAZWA_SKR") == cNazwaSkr;
}

OpenArea wierszKartoteki(std::string_view cNazwaSkr) {
    return XQL("FROM KLIENT WHERE NAZWA_SKR={1}", cNazwaSkr);
}

void czytajKartoteke(std::string_view cNazwaSkr, const std::function<void(const RowView&)>& czytaj) {
    if (!XqlOpen(cNazwaSkr))
        return;
    // Closes up even if czytaj throws. It is set up only after a successful open, so a missing row
    // leaves it nothing to do.
    const ScopeExit zamkniecie(XqlClose);
    czytaj(*seria().klient);
}

}  // namespace vostrel::Kontrahent
