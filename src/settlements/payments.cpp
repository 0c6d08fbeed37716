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

/// A payment that is to be deleted, or lowered by `nWycofane`. Its lock is taken before any of them is written.
struct Wycofanie {
    int nRekord;
    Decimal nWycofane;
    Decimal nZostaje;
    bool lUsun;
    Lock blokada;
};

/// What is to be done to the payments to take an amount back, each payment locked; and the part of the amount that
/// none of them covers.
struct Plan {
    std::vector<Wycofanie> aKroki;
    Decimal nNiepokryte;

    Decimal doWycofaniaPo(std::size_t nKrok) const {
        Decimal nSuma;
        for (std::size_t nDalszy = nKrok + 1; nDalszy < aKroki.size(); ++nDalszy)
            nSuma += aKroki[nDalszy].nWycofane;
        return nSuma;
    }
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
        plan.aKroki.push_back({zaplata.recordNumber(), nWycofane, nZaplata - nWycofane, lUsun, std::move(blokada)});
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

// On files, a deletion's step that a stop may leave half done: the entry already lowered, its payment not yet
// changed. It is noted in a file beside the payments from before the entry is written until the payment is, and the
// next deletion of that entry finishes it. SQL needs none: there the steps are one transaction.

std::string plikKroku(const KluczRozrachunku& dokument) {
    return yearFolder(dokument.nRok) + "ZAPLATK.jrn";
}

std::string czyjKrok(const KluczRozrachunku& dokument, const RowView& wpis) {
    return join({dokument.cNazwaSkr, dokument.cNumerDok, dokument.dData.toString(), std::to_string(dokument.nRok),
                 std::string(wpis.tableName()), std::to_string(wpis.recordNumber())},
                "\t");
}

void zapiszKrok(const KluczRozrachunku& dokument, const RowView& wpis, const Decimal& nWpisPo, const Wycofanie& krok,
                const Decimal& nPrzed) {
    replaceFile(plikKroku(dokument), join({czyjKrok(dokument, wpis), nWpisPo.toString(), std::to_string(krok.nRekord),
                                           krok.lUsun ? "1" : "0", nPrzed.toString(), krok.nZostaje.toString()},
                                          "\n"));
}

/// Makes the change to the payment that a stopped deletion of this entry had noted, when the entry shows that it
/// got so far and the payment that it has not.
void dokonczKrok(const RowView& wpis, const KluczRozrachunku& dokument) {
    const std::optional<std::string> cKrok = readFile(plikKroku(dokument));
    if (!cKrok)
        return;
    const std::vector<std::string> aKrok = split(*cKrok, "\n");
    if (aKrok.size() != 6 || aKrok[0] != czyjKrok(dokument, wpis))
        return;
    if (wpis.number("WARTOSC_Z") == Decimal::parse(aKrok[1])) {
        const RowView zaplata = openRecord(yearFolder(dokument.nRok) + "ZAPLATK", std::stoi(aKrok[2]));
        const auto przed = [&](const RowView& wiersz) {
            return !wiersz.atEnd() && wiersz.number("KWOTA") == Decimal::parse(aKrok[4]);
        };
        if (const Lock blokada = zablokujJesli(zaplata, przed)) {
            if (aKrok[3] == "1")
                USUNREKORD(zaplata);
            else
                zaplata.set("KWOTA", *Decimal::parse(aKrok[5]));
        }
    }
    removeFile(plikKroku(dokument));
}

/// Takes the amount back as planned. `wpis`, when given, is the entry being deleted: it keeps what is still to be
/// taken back as each payment goes, so that when this stops half way, doing it again takes back only the rest.
void wycofaj(const KluczRozrachunku& dokument, const Plan& plan, const RowView* wpis) {
    if (plan.aKroki.empty()) {
        if (wpis != nullptr && !wpis->empty("WARTOSC_Z"))
            wpis->set("WARTOSC_Z", 0);
        return;
    }
    const std::string cZaplaty = yearFolder(dokument.nRok) + "ZAPLATK";
    const RowView pierwsza = openRecord(cZaplaty, plan.aKroki.front().nRekord);
    const AllOrNone razem(pierwsza);
    const bool lNotuj = wpis != nullptr && !razem.undoes();
    for (std::size_t nKrok = 0; nKrok < plan.aKroki.size(); ++nKrok) {
        const Wycofanie& krok = plan.aKroki[nKrok];
        const Decimal nPozostaje = plan.doWycofaniaPo(nKrok);
        const RowView zaplata = nKrok == 0 ? pierwsza : openRecord(cZaplaty, krok.nRekord);
        if (lNotuj)
            zapiszKrok(dokument, *wpis, nPozostaje, krok, zaplata.number("KWOTA"));
        if (wpis != nullptr)
            wpis->set("WARTOSC_Z", nPozostaje);
        try {
            if (krok.lUsun)
                USUNREKORD(zaplata);
            else
                zaplata.set("KWOTA", krok.nZostaje);
        } catch (...) {
            if (lNotuj) {
                wpis->set("WARTOSC_Z", nPozostaje + krok.nWycofane);
                removeFile(plikKroku(dokument));
            }
            throw;
        }
        if (lNotuj)
            removeFile(plikKroku(dokument));
    }
    razem.keep();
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
    const Plan plan = zaplanuj(dokument, wpis.number("WARTOSC_Z"));
    wycofaj(dokument, plan, nullptr);
    if (!plan.nNiepokryte.isZero()) {
        sledzNiepokryte(plan.nNiepokryte);
        aktualizujZaplacono(dokument);
    }
}

bool usunZaplateUsuwanegoWpisu(const RowView& wpis, const KluczRozrachunku& dokument) {
    dokonczKrok(wpis, dokument);
    const Plan plan = zaplanuj(dokument, wpis.number("WARTOSC_Z"));
    wycofaj(dokument, plan, &wpis);
    if (plan.nNiepokryte.isZero())
        return false;
    sledzNiepokryte(plan.nNiepokryte);
    return true;
}

}  // namespace vostrel::FunkcjeRozliczenia
