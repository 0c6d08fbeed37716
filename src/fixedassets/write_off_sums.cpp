/*
 * Totals the write-offs stored in `AMORTYZ` for one asset, by year or up to a year, and tells how
 * far depreciation has come. Each call reads the tables anew and changes nothing in them. The
 * share that counts as a cost is looked up first, then applied to each row. The total over years
 * also takes in what the asset's documents brought with them.
 */
#include "fixedassets/write_off_sums.hpp"

#include <algorithm>

#include "fixedassets/register.hpp"
#include "library/defaults.hpp"
#include "library/rounding.hpp"
#include "platform/morwal/tables.hpp"

namespace vostrel {
namespace {

// Also means "no reduction": at this per cent or above, `czesc` returns the amount as it is,
// unrounded.
constexpr Decimal nCalosc = 100;

/// The per cent of an asset's write-offs that is a cost in a year.
Decimal PrzygotujKUP(std::string_view cNrInwen, int nRok) {
    // An asset without a row in that year, or without the `KUP` mark, counts in full.
    const Query srodek = wierszeSrodka("SRODKI", cNrInwen, nRok);
    return srodek && srodek->logical("KUP") ? srodek->number("KUP_PROC") : nCalosc;
}

Decimal czesc(const Decimal& nKwota, const Decimal& nProcent) {
    return nProcent < nCalosc ? doGroszy(nKwota * nProcent / nCalosc) : nKwota;
}

// Each row is reduced and rounded by itself, so the sum may differ slightly from the same share of
// the year's total.
Decimal sumaOdpisow(std::string_view cNrInwen, int nRok, const Decimal& nProcent) {
    Decimal nSuma;
    for (const RowView& odpis : wierszeSrodka("AMORTYZ", cNrInwen, nRok))
        nSuma += czesc(odpis.number("WARTOSC"), nProcent);
    return nSuma;
}

/// The depreciation with which the asset entered the register, if it did so in this year.
std::optional<Decimal> umorzenieWniesione(std::string_view cNrInwen, int nRok, const Decimal& nProcent) {
    // Empty means that no document of this year brought the asset in, which differs from 0, an
    // asset that came in with nothing written off. The caller keeps its earlier value only for the
    // former.
    std::optional<Decimal> nUmorzenie;
    for (const RowView& dokument : wierszeSrodka("DOKUMENT", cNrInwen, nRok)) {
        if (dokument.text("DOKUMENT") == DokumentSrodka::przyjecie)
            nUmorzenie = 0;
        else if (dokument.text("DOKUMENT") == DokumentSrodka::bilansOtwarcia)
            nUmorzenie = czesc(dokument.number("UMORZENIE"), nProcent);
    }
    return nUmorzenie;
}

int rokPrzyjecia(std::string_view cNrInwen, int nRok) {
    const Query srodek = wierszeSrodka("SRODKI", cNrInwen, nRok);
    // Without a date the asked year is the first one too, so the caller's loop covers that year
    // alone. A date after the asked year makes the loop run not once, and the total is 0.
    return srodek && !srodek->empty("DATA_PRZ") ? srodek->date("DATA_PRZ").year() : nRok;
}

Decimal procentKosztow(std::string_view cNrInwen, int nRok, std::optional<bool> lKUP) {
    return lKUP.value_or(false) ? PrzygotujKUP(cNrInwen, nRok) : nCalosc;
}

}  // namespace

Decimal FunkcjeAmortyzacji::WartoscOdpisowAmortyzacyjnychWRoku(std::string_view cNrInwen, std::optional<int> nRok,
                                                               std::optional<bool> lKUP) {
    return sumaOdpisow(cNrInwen, lubRokKsiegowy(nRok), procentKosztow(cNrInwen, lubRokKsiegowy(nRok), lKUP));
}

Decimal FunkcjeAmortyzacji::WartoscOdpisowAmortyzacyjnychDoRokuWlacznie(std::string_view cNrInwen,
                                                                        std::optional<int> nRok,
                                                                        std::optional<bool> lKUP) {
    const int nPierwszyRok = rokPrzyjecia(cNrInwen, lubRokKsiegowy(nRok));
    Decimal nSuma;
    Decimal nWniesione;
    // Backwards, so that the earliest opening balance stands: later ones repeat write-offs that are summed here.
    for (int nKolejny = lubRokKsiegowy(nRok); nKolejny >= nPierwszyRok; --nKolejny) {
        // Taken for each year apart, as the asset's row of another year may hold another per cent.
        const Decimal nProcent = procentKosztow(cNrInwen, nKolejny, lKUP);
        nSuma += sumaOdpisow(cNrInwen, nKolejny, nProcent);
        // For example, with "BO" documents of 500 in 2023 and 300 in 2022, and an "OT" in 2021,
        // the value goes 500, 300, 0, and 0 stands. A year with neither document leaves it alone.
        nWniesione = umorzenieWniesione(cNrInwen, nKolejny, nProcent).value_or(nWniesione);
    }
    return nSuma + nWniesione;
}

int FunkcjeAmortyzacji::OstatniMiesiacAmortyzacji() {
    int nMiesiac = 0;
    for (const RowView& odpis : OTWORZZBIOR("AMORTYZ"))
        nMiesiac = std::max(nMiesiac, odpis.integer("MSC_AMO"));
    return nMiesiac;
}

bool FunkcjeAmortyzacji::BylaAmortyzacja() {
    // Goes by the date in the asset's record, where `BylaAmortyzacjaDlaSrodka` looks for stored
    // rows.
    return std::ranges::any_of(OTWORZZBIOR("SRODKI"), [](const RowView& srodek) { return !srodek.empty("DATA_OAM"); });
}

bool FunkcjeAmortyzacji::BylaAmortyzacjaDlaSrodka(std::string_view cNrInwen) {
    return static_cast<bool>(wierszeSrodka("AMORTYZ", cNrInwen, RokKsiegowy()));
}

}  // namespace vostrel
