#include "settlements/payments.hpp"

#include <utility>
#include <vector>

#include "library/defaults.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/files.hpp"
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

// On files, what a taking back is still to do to the payments is noted in a file beside them from before the first
// is written until the last is, and the next taking back for that entry finishes it instead of starting anew. SQL
// needs none: there the payments change in one transaction.

std::string czyjePlany(const KluczRozrachunku& dokument, const RowView& wpis) {
    return join({dokument.cNazwaSkr, dokument.cNumerDok, dokument.dData.toString(), std::to_string(dokument.nRok),
                 std::string(wpis.tableName()), std::to_string(wpis.recordNumber())},
                "\t");
}

std::string plikPlanu(const KluczRozrachunku& dokument, const RowView& wpis) {
    return yearFolder(dokument.nRok) + "ZAPLATK-" + std::to_string(lockPlaceOf(czyjePlany(dokument, wpis))) + ".jrn";
}

void zapiszPlan(const KluczRozrachunku& dokument, const RowView& wpis, const Plan& plan) {
    std::vector<std::string> aWiersze{czyjePlany(dokument, wpis), wpis.number("WARTOSC_Z").toString(),
                                      plan.nNiepokryte.toString()};
    for (const Wycofanie& krok : plan.aKroki)
        aWiersze.push_back(join(
            {std::to_string(krok.nRekord), krok.lUsun ? "1" : "0", krok.nPrzed.toString(), krok.nZostaje.toString()},
            "\t"));
    replaceFile(plikPlanu(dokument, wpis), join(aWiersze, "\n"));
}

void zmien(const RowView& zaplata, const Wycofanie& krok) {
    if (krok.lUsun)
        USUNREKORD(zaplata);
    else
        zaplata.set("KWOTA", krok.nZostaje);
}

/// Finishes what a taking back for this entry that stopped had noted: each payment that it has not changed yet.
/// Answers what none of them covered; nothing when there was none, or the entry's paid amount has changed since.
std::optional<Decimal> dokonczPlan(const RowView& wpis, const KluczRozrachunku& dokument, bool lUsuwany) {
    const std::string cPlik = plikPlanu(dokument, wpis);
    const std::optional<std::string> cPlan = readFile(cPlik);
    if (!cPlan)
        return std::nullopt;
    const std::vector<std::string> aWiersze = split(*cPlan, "\n");
    const Decimal nZaplacono = wpis.number("WARTOSC_Z");
    if (aWiersze.size() < 3 || aWiersze[0] != czyjePlany(dokument, wpis))
        return std::nullopt;
    // Another taking back was asked for since, of what the entry then showed.
    if (Decimal::parse(aWiersze[1]) != nZaplacono && !(lUsuwany && nZaplacono.isZero())) {
        removeFile(cPlik);
        return std::nullopt;
    }
    for (std::size_t nWiersz = 3; nWiersz < aWiersze.size(); ++nWiersz) {
        const std::vector<std::string> aKrok = split(aWiersze[nWiersz], "\t");
        const Wycofanie krok{
            std::stoi(aKrok.at(0)), *Decimal::parse(aKrok.at(2)), *Decimal::parse(aKrok.at(3)), aKrok.at(1) == "1", {}};
        const RowView zaplata = openRecord(yearFolder(dokument.nRok) + "ZAPLATK", krok.nRekord);
        const auto przed = [&](const RowView& wiersz) {
            return !wiersz.atEnd() && wiersz.number("KWOTA") == krok.nPrzed;
        };
        if (const Lock blokada = zablokujJesli(zaplata, przed))
            zmien(zaplata, krok);
    }
    if (lUsuwany && !nZaplacono.isZero())
        wpis.set("WARTOSC_Z", 0);
    removeFile(cPlik);
    return Decimal::parse(aWiersze[2]).value_or(0);
}

/// Takes the amount back as planned. `lUsuwany`: the entry is being deleted, and its paid amount becomes 0 first, so
/// that a deletion that stops afterwards takes back nothing more when it is done again.
void wycofaj(const RowView& wpis, const KluczRozrachunku& dokument, const Plan& plan, bool lUsuwany) {
    const auto wyzeruj = [&] {
        if (lUsuwany && !wpis.empty("WARTOSC_Z"))
            wpis.set("WARTOSC_Z", 0);
    };
    if (plan.aKroki.empty()) {
        wyzeruj();
        return;
    }
    const std::string cZaplaty = yearFolder(dokument.nRok) + "ZAPLATK";
    const RowView pierwsza = openRecord(cZaplaty, plan.aKroki.front().nRekord);
    const AllOrNone razem(pierwsza);
    if (!razem.undoes())
        zapiszPlan(dokument, wpis, plan);
    wyzeruj();
    for (std::size_t nKrok = 0; nKrok < plan.aKroki.size(); ++nKrok)
        zmien(nKrok == 0 ? pierwsza : openRecord(cZaplaty, plan.aKroki[nKrok].nRekord), plan.aKroki[nKrok]);
    razem.keep();
    if (!razem.undoes())
        removeFile(plikPlanu(dokument, wpis));
}

/// What none of the payments covered.
Decimal wycofajRaz(const RowView& wpis, const KluczRozrachunku& dokument, bool lUsuwany) {
    if (std::optional<Decimal> nNiepokryte = dokonczPlan(wpis, dokument, lUsuwany))
        return *nNiepokryte;
    const Plan plan = zaplanuj(dokument, wpis.number("WARTOSC_Z"));
    wycofaj(wpis, dokument, plan, lUsuwany);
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
    if (const Decimal nNiepokryte = wycofajRaz(wpis, dokument, false); !nNiepokryte.isZero()) {
        sledzNiepokryte(nNiepokryte);
        aktualizujZaplacono(dokument);
    }
}

bool usunZaplateUsuwanegoWpisu(const RowView& wpis, const KluczRozrachunku& dokument) {
    const Decimal nNiepokryte = wycofajRaz(wpis, dokument, true);
    if (nNiepokryte.isZero())
        return false;
    sledzNiepokryte(nNiepokryte);
    return true;
}

}  // namespace vostrel::FunkcjeRozliczenia
