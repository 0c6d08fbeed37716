#include "settlements/payments.hpp"

#include <utility>
#include <vector>

#include "library/defaults.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/diagnostics.hpp"
#include "settlements/paid_amounts.hpp"
#include "settlements/payment_sums.hpp"

namespace vostrel::FunkcjeRozliczenia {
namespace {

constexpr int najwiecejWycofywanych = 25;

/// A payment that is to be deleted, or lowered from `nPrzed` to `nZostaje`. Its lock is taken before any of them is
/// written.
struct Wycofanie {
    int nRekord;
    Decimal nPrzed;
    Decimal nZostaje;
    bool lUsun;
    Lock blokada;
};

/// What is to be done to the payments to take an amount back, each payment locked; and the part of the amount that
/// none of them covers.
struct Plan {
    std::vector<Wycofanie> aKroki;
    Decimal nNiepokryte;
};

/// Locks the payment and reads it anew; false, and no lock, when it no longer meets the test.
template <typename Test>
Lock zablokujJesli(const RowView& zaplata, const Test& spelnia) {
    if (!spelnia(zaplata))
        return {};
    Lock blokada = FORCERECLOCK(zaplata);
    return spelnia(zaplata) ? std::move(blokada) : Lock();
}

/// The payment of that amount on the document's own date, when the document has one.
std::optional<Plan> zTegoDnia(const KluczRozrachunku& dokument, const Decimal& nKwota) {
    const auto tegoDnia = [&](const RowView& zaplata) {
        return !zaplata.atEnd() && zaplata.number("KWOTA") == nKwota && zaplata.date("DATA") == dokument.dData;
    };
    for (const RowView& zaplata : zaplatyDokumentu(dokument))
        if (Lock blokada = zablokujJesli(zaplata, tegoDnia)) {
            Plan plan;
            plan.aKroki.push_back({zaplata.recordNumber(), nKwota, 0, true, std::move(blokada)});
            return plan;
        }
    return std::nullopt;
}

/// Out of the payments in their order, at most 25 of those with an amount, each as far as the amount goes.
Plan zKolejnych(const KluczRozrachunku& dokument, const Decimal& nKwota) {
    Plan plan{{}, nKwota};
    const auto zKwota = [](const RowView& zaplata) { return !zaplata.atEnd() && !zaplata.empty("KWOTA"); };
    for (const RowView& zaplata : zaplatyDokumentu(dokument)) {
        if (plan.nNiepokryte.isZero() || plan.aKroki.size() == najwiecejWycofywanych)
            break;
        Lock blokada = zablokujJesli(zaplata, zKwota);
        if (!blokada)
            continue;
        const Decimal nZaplata = zaplata.number("KWOTA");
        const bool lUsun = nZaplata <= plan.nNiepokryte;
        const Decimal nWycofane = lUsun ? nZaplata : plan.nNiepokryte;
        plan.aKroki.push_back({zaplata.recordNumber(), nZaplata, nZaplata - nWycofane, lUsun, std::move(blokada)});
        plan.nNiepokryte -= nWycofane;
    }
    return plan;
}

/// Every lock is taken here, so that a payment that another workstation holds stops it before it writes anything.
Plan zaplanuj(const KluczRozrachunku& dokument, const Decimal& nKwota) {
    if (std::optional<Plan> plan = zTegoDnia(dokument, nKwota))
        return std::move(*plan);
    return zKolejnych(dokument, nKwota);
}

void zmien(const RowView& zaplata, const Wycofanie& krok) {
    if (krok.lUsun)
        USUNREKORD(zaplata);
    else
        zaplata.set("KWOTA", krok.nZostaje);
}

/// Takes the entry's paid amount back, and answers what none of the payments covered. Called in a group of writes
/// that was begun before the entry was read. `lUsuwany`: the entry is being deleted, and its paid amount becomes 0.
Decimal wycofajRaz(const RowView& wpis, const KluczRozrachunku& dokument, bool lUsuwany) {
    const Plan plan = zaplanuj(dokument, wpis.number("WARTOSC_Z"));
    if (lUsuwany && !wpis.empty("WARTOSC_Z"))
        wpis.set("WARTOSC_Z", 0);
    const std::string cZaplaty = yearFolder(dokument.nRok) + "ZAPLATK";
    for (const Wycofanie& krok : plan.aKroki)
        zmien(openRecord(cZaplaty, krok.nRekord), krok);
    return plan.nNiepokryte;
}

void sledzNiepokryte(const Decimal& nNiepokryte) {
    Diagnostyka::trace("Nie można usunąć zapłat za dokument pozostało " + STRTRIM(nNiepokryte));
}

}  // namespace

void wprowadzZaplateDoDokumentu(const RowView& wpis, std::optional<int> nRok) {
    if (wpis.empty("WARTOSC_Z"))
        return;

    // The database gives the row the year of the path.
    const OpenTable zaplaty = OTWORZZBIOR(yearFolder(lubRokKsiegowy(nRok)) + "ZAPLATK");
    const Lock blokada = RECAPPEND(*zaplaty, {{"NAZWA_SKR", wpis.text("NAZWA_SKR")},
                                              {"NUMER_DOK", wpis.text("NUMER_DOK")},
                                              {"DATA_DOK", wpis.date("DATA")},
                                              {"DATA", wpis.date("DATA")},
                                              {"KWOTA", wpis.number("WARTOSC_Z")},
                                              {"WALUTA", wpis.text("WALUTA")},
                                              {"FORMA_P", wpis.text("FORMA_P")}});
}

void usunZaplateDoDokumentu(const RowView& wpis, const KluczRozrachunku& dokument) {
    // As in the paid amounts: a year that the firm lacks has no payments to take back, in the database either.
    if (!hasYearFolder(dokument.nRok))
        return;
    // With the paid amounts spread anew, so that a stop before they are leaves the entry's share to be taken again.
    const AllOrNone razem(wpis);
    if (const Decimal nNiepokryte = wycofajRaz(wpis, dokument, false); !nNiepokryte.isZero()) {
        sledzNiepokryte(nNiepokryte);
        aktualizujZaplacono(dokument);
    }
    razem.keep();
}

bool usunZaplateUsuwanegoWpisu(const RowView& wpis, const KluczRozrachunku& dokument) {
    const AllOrNone razem(wpis);
    const Decimal nNiepokryte = wycofajRaz(wpis, dokument, true);
    razem.keep();
    if (nNiepokryte.isZero())
        return false;
    sledzNiepokryte(nNiepokryte);
    return true;
}

}  // namespace vostrel::FunkcjeRozliczenia
