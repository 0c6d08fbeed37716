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

/// Every lock is taken here, before the group begins, so that a payment that another workstation holds stops it before
/// it writes anything.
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

void wycofaj(const Plan& plan, const KluczRozrachunku& dokument) {
    const std::string cZaplaty = yearFolder(dokument.nRok) + "ZAPLATK";
    for (const Wycofanie& krok : plan.aKroki)
        zmien(openRecord(cZaplaty, krok.nRekord), krok);
}

void sledzNiepokryte(const Decimal& nNiepokryte) {
    Diagnostyka::trace("Nie można usunąć zapłat za dokument pozostało " + STRTRIM(nNiepokryte));
}

/// The locks that a payment and its spreading take before their group begins.
struct Wprowadzana {
    Lock kolej;
    std::vector<Lock> aRozliczane;
};

/// A take-back planned in the document's turn and under its locks, and, when the payments do not cover it, the locks
/// for spreading them anew.
struct Wycofywane {
    Lock kolej;
    Plan plan;
    std::vector<Lock> aRozliczane;
};

}  // namespace

void wprowadzZaplateDoDokumentu(const RowView& wpis, std::optional<int> nRok) {
    if (wpis.empty("WARTOSC_Z"))
        return;

    const int nRokZaplaty = lubRokKsiegowy(nRok);
    const KluczRozrachunku dokument = KluczRozrachunku::zWpisu(wpis, nRokZaplaty);
    // The database gives the row the year of the path.
    const OpenTable zaplaty = OTWORZZBIOR(yearFolder(nRokZaplaty) + "ZAPLATK");
    // The document's entries take their shares of the payment with it. Apart, a spreading on another workstation
    // that summed the payments before the payment and wrote after this one's would leave them short of it.
    const Decimal nKwota = wpis.number("WARTOSC_Z");
    const AllOrNone razem(*zaplaty, [&] {
        Lock kolej = kolejZaplat(dokument);
        return Wprowadzana{std::move(kolej), zablokujZmieniane(dokument, nKwota)};
    });
    const Lock blokada = RECAPPEND(*zaplaty, {{"NAZWA_SKR", wpis.text("NAZWA_SKR")},
                                              {"NUMER_DOK", wpis.text("NUMER_DOK")},
                                              {"DATA_DOK", wpis.date("DATA")},
                                              {"DATA", wpis.date("DATA")},
                                              {"KWOTA", nKwota},
                                              {"WALUTA", wpis.text("WALUTA")},
                                              {"FORMA_P", wpis.text("FORMA_P")}});
    rozlozZaplaty(dokument);
    razem.keep();
}

void usunZaplateDoDokumentu(const RowView& wpis, const KluczRozrachunku& dokument) {
    // As in the paid amounts: a year that the firm lacks has no payments to take back, in the database either.
    if (!hasYearFolder(dokument.nRok))
        return;
    // With the paid amounts spread anew, so that a stop before they are leaves the entry's share to be taken again.
    const AllOrNone razem(wpis, [&] {
        Wycofywane wycofywane{kolejZaplat(dokument), {}, {}};
        const Decimal nKwota = wpis.number("WARTOSC_Z");
        wycofywane.plan = zaplanuj(dokument, nKwota);
        if (const Decimal& nNiepokryte = wycofywane.plan.nNiepokryte; !nNiepokryte.isZero())
            wycofywane.aRozliczane = zablokujZmieniane(dokument, nNiepokryte - nKwota);
        return wycofywane;
    });
    wycofaj(razem->plan, dokument);
    if (const Decimal& nNiepokryte = razem->plan.nNiepokryte; !nNiepokryte.isZero()) {
        sledzNiepokryte(nNiepokryte);
        rozlozZaplaty(dokument);
    }
    razem.keep();
}

bool usunZaplateUsuwanegoWpisu(const RowView& wpis, const KluczRozrachunku& dokument) {
    // The caller holds the entry's lock; its paid amount is read after any undo of what dead processes left.
    const AllOrNone razem(wpis, [&] { return zaplanuj(dokument, wpis.number("WARTOSC_Z")); });
    // Before any payment changes: a deletion stopped later takes back nothing more when it is done again.
    if (!wpis.empty("WARTOSC_Z"))
        wpis.set("WARTOSC_Z", 0);
    wycofaj(*razem, dokument);
    razem.keep();
    if (razem->nNiepokryte.isZero())
        return false;
    sledzNiepokryte(razem->nNiepokryte);
    return true;
}

}  // namespace vostrel::FunkcjeRozliczenia
