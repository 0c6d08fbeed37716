/*
 * Holds the lookups that the other fixed-asset code shares: an asset's rows, the folders of years
 * and monthly snapshots, the season, the de minimis limit and the firm's suspension. Most are
 * single reads. Suspension is the exception, since a month outside the current year is first moved
 * to the nearest year with data, and that year may have to be loaded and the current one loaded
 * again afterwards.
 */
#include "fixedassets/register.hpp"

#include <algorithm>

#include "library/defaults.hpp"
#include "platform/application/firm.hpp"
#include "platform/application/host_classes.hpp"
#include "platform/morwal/texts.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/diagnostics.hpp"

namespace vostrel {
namespace {

int miesiaceSezonu(const RowView& srodek) {
    return COUNTIN("T", left(srodek.text("SEZON"), 12));
}

// With 2024 current, folders for 2022 and 2023, and 2020 asked for, the answer is January 2022.
// For a later year that is missing, it is December of the nearest one, so the month is always the
// closest to the one sought.
Miesiac najblizszyZDanymi(Miesiac szukany) {
    const bool lPozniejszy = szukany.nRok > RokKsiegowy();
    int nRok = RokKsiegowy();
    // The bounds follow nRok, so the range narrows and the folder nearest the year asked for wins, on either side.
    for (const int nObecny : yearsUnderRoot(YearEntries::folders))
        if (nObecny >= std::min(nRok, szukany.nRok) && nObecny <= std::max(nRok, szukany.nRok))
            nRok = nObecny;
    return nRok == szukany.nRok ? szukany : Miesiac{nRok, lPozniejszy ? 12 : 1};
}

/// `oFirma` knows only the year that is loaded, so the application loads the other one and then the current again.
bool zawieszonaWInnymRoku(Miesiac miesiac) {
    const KeptArea obszar;
    bool lZawieszona = false;
    try {
        // Lives only inside the `try`, so the switch has ended before either of the reloads below,
        // and those load the current year.
        const SwitchedYear rok(miesiac.nRok);
        WybierzTaFirme();
        lZawieszona = oFirma().zawieszona(miesiac.nMiesiac);
    } catch (...) {  // not a destructor's work: loading can itself raise an error
        WybierzTaFirme();
        throw;
    }
    WybierzTaFirme();
    return lZawieszona;
}

}  // namespace

Query wierszeSrodka(std::string_view cTabela, std::string_view cNrInwen, int nRok) {
    return XQL("FROM " + std::string(cTabela) + " WHERE ROK={1} AND NR_INWEN={2}", nRok, cNrInwen);
}

std::string katalogMigawki(Miesiac miesiac) {
    // March 2024 gives "2024\ST-03" under the root, without a closing backslash.
    return KatalogKorzenia() + zeroPadded(miesiac.nRok, 4) + "\\ST-" + zeroPadded(miesiac.nMiesiac, 2);
}

bool czyWSezonie(const RowView& srodek, int nMiesiac) {
    // A field without any "T" means no season, and every month qualifies. Otherwise the month's
    // number is the position of its letter.
    return miesiaceSezonu(srodek) == 0 || substring(srodek.text("SEZON"), nMiesiac, 1) == "T";
}

int miesiaceOdpisow(const RowView& srodek) {
    const int nSezon = miesiaceSezonu(srodek);
    // With a six-month season, a yearly amount of 1200 is split into parts of 200, or of 100 when
    // `SEZONR` is set.
    return nSezon == 0 || srodek.logical("SEZONR") ? 12 : nSezon;
}

std::string FunkcjeAmortyzacji::tabela(int nRok, std::optional<int> nMiesiac, std::string_view cTabela) {
    if (cTabela != "SRODKI" && cTabela != "AMORTYZ" && cTabela != "DOKUMENT")
        Diagnostyka::assertFailed("Nieprawidłowa tabela " + std::string(cTabela));
    const std::string cKatalog =
        nMiesiac.value_or(0) == 0 ? KatalogKorzenia() + zeroPadded(nRok, 4) : katalogMigawki({nRok, *nMiesiac});
    return cKatalog + '\\' + std::string(cTabela);
}

Decimal FunkcjeAmortyzacji::limitDeMinimis(std::optional<int> nRok) {
    constexpr Decimal nBezLimitu = 999'999'999;
    const Query ustawienia = XQL("FROM WSST WHERE ROK={1}", lubRokKsiegowy(nRok));
    // Only a missing row lifts the limit; a row holding 0 gives a limit of 0.
    return ustawienia ? ustawienia->number("LIMITDM") : nBezLimitu;
}

bool FunkcjeAmortyzacji::CzyFirmaZawieszona(int nRok, int nMiesiac) {
    // Month 0 of 2024 becomes December 2023, so a caller can step back from January without
    // minding the year.
    Miesiac miesiac = nMiesiac < 1 ? Miesiac{nRok, nMiesiac} + 0 : Miesiac{nRok, nMiesiac};
    if (miesiac.nRok != RokKsiegowy())
        miesiac = najblizszyZDanymi(miesiac);
    // Compared again because the nearest year with data may turn out to be the current one, which
    // needs no reloading.
    return miesiac.nRok == RokKsiegowy() ? oFirma().zawieszona(miesiac.nMiesiac) : zawieszonaWInnymRoku(miesiac);
}

int FunkcjeAmortyzacji::liczbaMiesiecy(const RowView& srodek) {
    return miesiaceOdpisow(srodek);
}

std::string FunkcjeAmortyzacji::CzestotliwoscOdpisu(std::string_view cKod) {
    std::string cCzestotliwosc(cKod);
    if (cCzestotliwosc == "M" || cCzestotliwosc == " ")
        return "miesięczna";
    if (cCzestotliwosc == "K")
        return "kwartalna";
    if (cCzestotliwosc == "R")
        return "roczna";
    // An unknown code is returned as it is.
    return cCzestotliwosc;
}

}  // namespace vostrel
