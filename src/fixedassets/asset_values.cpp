/*
 * Values an asset by replaying its documents, year by year, on top of the starting value handed
 * in. The three initial-value functions share one loop and differ only in the `Dokumenty` choice
 * they give it, which settles what liquidations do and where a year's reading stops. The net-value
 * functions subtract the accumulated depreciation from those results. The snapshot lookup first
 * points the data folder at the month's snapshot and then uses the same path, so the year and
 * folder in force when a function is called decide which documents it sees.
 */
#include "fixedassets/asset_values.hpp"

#include <algorithm>

#include "fixedassets/register.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

// Liquidations lower the value only under `wszystkie`; the other two choices pass over them.
enum class Dokumenty { rozliczone, bezLikwidacji, wszystkie };

// The signed effect of one document. An improvement adds its value, a correction adds `ZM_WINWEN`
// with whatever sign it carries, and any other kind leaves the value alone.
Decimal zmianaWartosci(const RowView& dokument, Dokumenty ktore) {
    const std::string cRodzaj = dokument.text("DOKUMENT");
    if (cRodzaj == DokumentSrodka::ulepszenie)
        return dokument.number("WARTOSC");
    if (cRodzaj == DokumentSrodka::korekta)
        return dokument.number("ZM_WINWEN");
    if (cRodzaj == DokumentSrodka::likwidacja && ktore == Dokumenty::wszystkie)
        return -dokument.number("WARTOSC");
    return 0;
}

Decimal nieujemna(const Decimal& nWartosc) {
    return std::max(0.00_dec, nWartosc);
}

// From 1000, with an improvement of 200, a correction of -50 and a liquidation of 300,
// `bezLikwidacji` gives 1150 and `wszystkie` 850. If only the improvement is settled and it comes
// first, `rozliczone` gives 1200.
Decimal wartoscPoZmianach(std::optional<std::string_view> cNrInwen, Decimal nWartosc, std::optional<Date> dZakup,
                          Dokumenty ktore) {
    if (isBlank(cNrInwen.value_or("")))
        return 0.00_dec;
    constexpr int nPierwszyRokRejestru = 2000;
    const int nPierwszyRok = dZakup && !dZakup->empty() ? dZakup->year() : nPierwszyRokRejestru;
    // A purchase year after the current one means no pass at all, and the starting value comes
    // back unchanged unless it is negative.
    for (int nRok = nPierwszyRok; nRok <= RokKsiegowy(); ++nRok) {
        for (const RowView& dokument : wierszeSrodka("DOKUMENT", *cNrInwen, nRok)) {
            // Leaves this year's documents only; the next year is still read from its start. The
            // result therefore depends on the order of the rows.
            if (ktore == Dokumenty::rozliczone && !dokument.logical("ROZLICZ"))
                break;
            nWartosc += zmianaWartosci(dokument, ktore);
        }
    }
    // The floor is applied once, at the end, so a sum may dip below 0 on the way: 100 - 150 + 80
    // gives 30, not 80.
    return nieujemna(nWartosc);
}

}  // namespace

Decimal FunkcjeAmortyzacji::WartoscPoczatkowaPelna(std::optional<std::string_view> cNrInwen, const Decimal& nWartosc,
                                                   std::optional<Date> dZakup) {
    return wartoscPoZmianach(cNrInwen, nWartosc, dZakup, Dokumenty::bezLikwidacji);
}

Decimal FunkcjeAmortyzacji::WartoscPoczatkowaRozliczona(std::optional<std::string_view> cNrInwen,
                                                        const Decimal& nWartosc, std::optional<Date> dZakup) {
    return wartoscPoZmianach(cNrInwen, nWartosc, dZakup, Dokumenty::rozliczone);
}

Decimal FunkcjeAmortyzacji::WartoscPoczatkowa(std::optional<std::string_view> cNrInwen, const Decimal& nWartosc,
                                              std::optional<Date> dZakup) {
    return wartoscPoZmianach(cNrInwen, nWartosc, dZakup, Dokumenty::wszystkie);
}

Decimal FunkcjeAmortyzacji::WartoscInwentarzowaRozliczona(std::optional<std::string_view> cNrInwen,
                                                          const Decimal& nWartosc, const Decimal& nUmorzenie,
                                                          std::optional<Date> dZakup) {
    return nieujemna(WartoscPoczatkowaRozliczona(cNrInwen, nWartosc, dZakup) - nUmorzenie);
}

Decimal FunkcjeAmortyzacji::WartoscInwentarzowa(std::optional<std::string_view> cNrInwen, const Decimal& nWartosc,
                                                const Decimal& nUmorzenie, std::optional<Date> dZakup) {
    return nieujemna(WartoscPoczatkowa(cNrInwen, nWartosc, dZakup) - nUmorzenie);
}

Decimal FunkcjeAmortyzacji::wartoscInwentarzowaWiersza(const RowView& srodek) {
    return WartoscInwentarzowa(srodek.text("NR_INWEN"), srodek.number("WART_POCZ"), srodek.number("UMORZENIE"),
                               srodek.date("DATA_ZAK"));
}

std::optional<Decimal> FunkcjeAmortyzacji::WartoscInwentarzowaSrodkaTrwalego(std::string_view cNrInwen,
                                                                             std::string_view cMiesiac) {
    // With the snapshot as the current year's folder, that year's documents are read from it too.
    const Miesiac miesiac = Miesiac::zKodu(cMiesiac);
    const SwitchedYear rok(miesiac.nRok);
    KatalogDanych() = katalogMigawki(miesiac);

    std::optional<Decimal> nWartosc;
    // The search runs to the last row, so of several rows with the same number the last one
    // counts. Without a match the result stays empty, which differs from a value of 0.
    for (const RowView& srodek : OTWORZZBIOR("SRODKI"))
        if (srodek.trimmed("NR_INWEN") == trim(cNrInwen))
            nWartosc = wartoscInwentarzowaWiersza(srodek);
    return nWartosc;
}

}  // namespace vostrel
