#include "fixedassets/write_off.hpp"

#include <algorithm>

#include "fixedassets/asset_values.hpp"
#include "fixedassets/document_settling.hpp"
#include "fixedassets/register.hpp"
#include "fixedassets/write_off_sums.hpp"
#include "library/defaults.hpp"
#include "platform/application/variables.hpp"
#include "platform/morwal/dates.hpp"
#include "platform/morwal/errors.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/tekra/diagnostics.hpp"

namespace vostrel {
namespace {

using namespace FunkcjeAmortyzacji;

void sprawdzCzyMoznaZapisac(Miesiac miesiac) {
    if (miesiac.nRok != RokKsiegowy())
        BLADKRYTYCZNY("Nie można dokonać przeliczenia dla innego roku księgowego.");
    // Such a month has no last day: the asset would be written off and lose the date of its last write-off.
    if (!miesiac.istnieje())
        BLADKRYTYCZNY("Nie można dokonać przeliczenia dla miesiąca spoza zakresu od 1 do 12.");
}

/// Only the year in which such an asset is taken into use counts against the limit.
bool czyDeMinimis(const RowView& srodek, int nRok) {
    return srodek.logical("PIECDZIES") && srodek.date("DATA_PRZ").year() == nRok;
}

Decimal sumaDeMinimis(int nRok) {
    Decimal nSuma;
    for (const RowView& srodek : OTWORZZBIOR("SRODKI"))
        if (czyDeMinimis(srodek, nRok))
            nSuma += WartoscOdpisowAmortyzacyjnychWRoku(srodek.text("NR_INWEN"), nRok);
    return nSuma;
}

PodstawaOdpisu podstawaOdpisu(const RowView& srodek, const ZmianyZDokumentow& zmiany,
                              const std::optional<Decimal>& nPozostala) {
    const Decimal nPoczatkowa =
        WartoscPoczatkowaRozliczona(srodek.text("NR_INWEN"), srodek.number("WART_POCZ"), srodek.date("DATA_ZAK"));
    return {nPoczatkowa, nPozostala.value_or(std::max(0.00_dec, nPoczatkowa - srodek.number("UMORZENIE"))), zmiany};
}

/// In a period's last month, the sum of its months, each computed and stored in its turn.
/// December's balancing comes with December's own share.
Odpis odpisZbiorczy(const RowView& srodek, Miesiac miesiac, int nMiesiecy, bool lZapisz) {
    Odpis odpis{0, RodzajAmortyzacji{srodek.integer("AMORTYZ")}};
    if (miesiac.istnieje() && miesiac.nMiesiac % nMiesiecy == 0)
        for (int nMiesiac = miesiac.nMiesiac - nMiesiecy + 1; nMiesiac <= miesiac.nMiesiac; ++nMiesiac)
            odpis.nKwota += przelicz(srodek, miesiac.nRok, nMiesiac, lZapisz, {}, {}, false).nOdpis;
    return odpis;
}

Odpis odpisOkresu(const RowView& srodek, Miesiac miesiac, const PodstawaOdpisu& podstawa, bool lZapisz) {
    const std::string cCzestotliwosc = srodek.text("CZEST_O");
    if (cCzestotliwosc == "M" || cCzestotliwosc == " ")
        return odpisMiesieczny(srodek, miesiac, podstawa);
    if (cCzestotliwosc == "K")
        return odpisZbiorczy(srodek, miesiac, 3, lZapisz);
    if (cCzestotliwosc == "R")
        return odpisZbiorczy(srodek, miesiac, 12, lZapisz);
    Diagnostyka::assertFailed("Nieprawidłowa częstotliwość odpisu dla " + srodek.text("NR_INWEN"));
    return {.nKwota = 0, .rodzaj = RodzajAmortyzacji{srodek.integer("AMORTYZ")}, .lDoZapisu = false};
}

Decimal najwyzej(const Decimal& nOdpis, const Decimal& nGranica) {
    return std::max(0.00_dec, std::min(nOdpis, nGranica));
}

/// A remainder below one złoty is not left for another month.
Decimal zKoncowka(const Decimal& nOdpis, const Decimal& nPozostala) {
    return nOdpis > 0 && nPozostala - nOdpis < 1 && czyWyrownywacOdpisy() ? nPozostala : nOdpis;
}

}  // namespace

Przeliczenie FunkcjeAmortyzacji::przelicz(const RowView& srodek, std::optional<int> nRok, std::optional<int> nMiesiac,
                                          std::optional<bool> lZapisz, const std::optional<Decimal>& nPozostala,
                                          const Value& xSumaDeMinimis, std::optional<bool> lWgCzestotliwosci) {
    const Miesiac miesiac{lubRokKsiegowy(nRok), nMiesiac.value_or(MiesiacKsiegowy())};
    const bool lZapis = lZapisz.value_or(false);
    if (lZapis)
        sprawdzCzyMoznaZapisac(miesiac);

    Value xSuma = xSumaDeMinimis;
    Decimal nWolnyLimit;
    if (srodek.logical("PIECDZIES")) {
        if (!xSuma.isNumber())
            xSuma = sumaDeMinimis(miesiac.nRok);
        nWolnyLimit = limitDeMinimis(miesiac.nRok) - xSuma.number();
    }

    // The documents settled and the asset that takes them in are stored together: settled without it, a correction's
    // change of the accumulated depreciation would reach no month.
    std::optional<AllOrNone<DoRozliczenia>> razem;
    if (lZapis)
        razem.emplace(srodek, [&] { return zablokujDoRozliczenia(srodek, miesiac); });
    // Read before a period's months store theirs: the period is then stored over them, as one.
    const ZmianyZDokumentow zmiany =
        lZapis ? rozliczDokumenty(srodek, miesiac, nWolnyLimit, **razem) : ZmianyZDokumentow();
    const PodstawaOdpisu podstawa = podstawaOdpisu(srodek, zmiany, nPozostala);
    const Decimal nUmorzenie = srodek.number("UMORZENIE") + zmiany.nZmianaUmorzenia;

    const Odpis odpis = lWgCzestotliwosci.value_or(true) ? odpisOkresu(srodek, miesiac, podstawa, lZapis)
                                                         : odpisMiesieczny(srodek, miesiac, podstawa);
    Decimal nOdpis = najwyzej(odpis.nKwota, podstawa.nPozostala);
    if (czyDeMinimis(srodek, miesiac.nRok)) {
        nOdpis = najwyzej(nOdpis, nWolnyLimit);
        xSuma = xSuma.number() + nOdpis;
    }
    nOdpis = zKoncowka(nOdpis, podstawa.nPozostala);

    if (lZapis && !odpis.lDoZapisu) {
        // A month that stores nothing takes nothing in. A correction settled here would have its change of the
        // accumulated depreciation stored by no month at all.
        cofnijRozliczenie(srodek, miesiac, zmiany);
        razem->keep();
        return {nOdpis, srodek.number("UMORZENIE"), odpis.rodzaj, xSuma, odpis.lZawieszona};
    }
    if (lZapis) {
        srodek.set({{"WART_INWEN", podstawa.nPozostala - nOdpis},
                    {"UMORZENIE", nUmorzenie + nOdpis},
                    {"DATA_OAM", OSTATNIDZIENMIESIACA(miesiac.nRok, miesiac.nMiesiac)}});
        razem->keep();
    }
    return {nOdpis + zmiany.nZmianaOdpisu, nUmorzenie, odpis.rodzaj, xSuma, odpis.lZawieszona};
}

}  // namespace vostrel
