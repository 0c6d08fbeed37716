/*
 * Splits an item's stock at a moment into dated, priced layers by walking its receipts backwards
 * until they account for the quantity. `stanFifo` takes the quantity from `stan`, feeds the
 * receipts to `RozkladNaWarstwy` and returns the layers oldest first. `WarunkiPrzyjecia` says how
 * to read each receipt's price. A correction of the price alone waits as a `KorektaCeny` until the
 * walk reaches the receipt it corrects. The quantities of the layers add up to the stock that was
 * to be explained.
 */
#include "warehouse/fifo.hpp"

#include <algorithm>
#include <ranges>
#include <utility>

#include "library/document_keys.hpp"
#include "library/document_symbols.hpp"
#include "platform/runtime/clock.hpp"
#include "rates/exchange_rates.hpp"
#include "warehouse/item_lines.hpp"
#include "warehouse/line_values.hpp"
#include "warehouse/unit_prices.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

/// How the prices of a receipt are to be read. Only a purchase may be gross or in a foreign currency.
struct WarunkiPrzyjecia {
    Date dData;
    bool lCenyBrutto = false;
    Decimal nKurs;
    std::string cWaluta;

    static WarunkiPrzyjecia dla(const RowView& pozycja) {
        if (Symbole::zakupyWarstw.zawiera(pozycja.text("SYMBOL"))) {
            if (const Query naglowek = KluczMagazynowy::zWiersza(pozycja).wiersze("OBROTYD"))
                return {naglowek->date("DATA_DOK"), naglowek->logical("CENA_BRT"), naglowek->number("KURS"),
                        naglowek->text("WALUTA")};
        }
        // A purchase whose header is not found also ends here, and is read as net with no
        // currency.
        return {pozycja.date("DATA_DOK")};
    }

    Decimal netto(const Decimal& nCena, int nStawka) const {
        // The receipt's own date goes with the rate key, so a gross price is not reduced at
        // today's rates.
        return lCenyBrutto ? cenaNetto(nCena, nStawka, {dData}) : nCena;
    }
};

// A change of price that waits for its receipt. Both prices are net, and `nIlosc` limits how much
// moves from the old one to the new.
struct KorektaCeny {
    KluczMagazynowy korygowany;
    Decimal nNowaCena;
    Decimal nStaraCena;
    Decimal nIlosc;
    Date dData;
};

/// Explains a stock by receipts, which it must be given newest first: a correction then comes before its receipt.
class RozkladNaWarstwy {
public:
    RozkladNaWarstwy(const Decimal& nStan, const Decimal& nCenaZakupu) : nReszta_(nStan), nCena_(nCenaZakupu) {}

    bool gotowy() const { return nReszta_ <= 0; }

    void dodajPrzyjecie(const RowView& pozycja) {
        const std::string cSymbol = pozycja.text("SYMBOL");
        // Such a line explains no stock, yet it still sets the price seen last.
        const bool lBezIlosci = cSymbol == "PR " && pozycja.number("ILOSC_RZ") <= 0;
        // Never more than is still unexplained: a stock of 15 against receipts of 10 and then 8
        // gives layers of 10 and 5.
        const Decimal nIlosc = lBezIlosci ? 0 : std::min(pozycja.number("ILOSC"), nReszta_);
        const WarunkiPrzyjecia warunki = WarunkiPrzyjecia::dla(pozycja);
        const Decimal nNetto = warunki.netto(IloscICena::zPozycji(pozycja).nCena, pozycja.integer("STAWKAVAT"));
        nCena_ = Kursy::przeliczCene(nNetto, warunki.nKurs, warunki.cWaluta);

        // A correction that changes the price but no quantity makes no layer of its own. One with
        // a quantity is laid down like a receipt.
        if (Symbole::korektyPrzyjec.zawiera(cSymbol) && nIlosc.isZero() &&
            pozycja.number("CENA") != pozycja.number("CENA_RZ"))
            zapamietajKorekteCeny(pozycja, warunki);
        else
            aWarstwy_.push_back({nIlosc, nCena_, warunki.dData, pozycja.recordNumber()});
        nReszta_ -= nIlosc;
        zastosujKorektyCen(pozycja, nIlosc);
    }

    std::vector<WarstwaFifo> warstwy() && {
        // What the receipts do not explain is dated today, at the price of the last receipt read,
        // or the card's `CENA_ZAK` if there was none.
        if (!gotowy())
            aWarstwy_.push_back({nReszta_, nCena_, today()});
        // The two halves of a price change share date and record number. A stable sort keeps the
        // withdrawal ahead of the return.
        std::ranges::stable_sort(aWarstwy_, {},
                                 [](const WarstwaFifo& warstwa) { return std::pair(warstwa.dData, warstwa.nWiersz); });
        return std::move(aWarstwy_);
    }

private:
    void zapamietajKorekteCeny(const RowView& pozycja, const WarunkiPrzyjecia& warunki) {
        if (const Query naglowek = KluczMagazynowy::zWiersza(pozycja).wiersze("OBROTYD"))
            aKorekty_.push_back({.korygowany = KluczMagazynowy::korygowanyPrzez(*naglowek),
                                 .nNowaCena = warunki.netto(pozycja.number("CENA"), pozycja.integer("STAWKAVAT")),
                                 .nStaraCena = warunki.netto(pozycja.number("CENA_RZ"), pozycja.integer("STAWKA_RZ")),
                                 .nIlosc = pozycja.number("ILOSC_RZ"),
                                 .dData = naglowek->date("DATA_DOK")});
    }

    /// A new price takes what is left of the receipt out at the old one and puts it back, on the correction's day.
    void zastosujKorektyCen(const RowView& pozycja, const Decimal& nPobrana) {
        const KluczMagazynowy dokument = KluczMagazynowy::zWiersza(pozycja);
        const auto dotyczy = [&](const KorektaCeny& zmiana) { return zmiana.korygowany == dokument; };
        for (const KorektaCeny& zmiana : aKorekty_ | std::views::filter(dotyczy)) {
            // If 6 were taken from a receipt at 5 and the correction covers 8 at a new price of 4,
            // this adds -6 at 5 and 6 at 4.
            const Decimal nIlosc = std::min(zmiana.nIlosc, nPobrana);
            aWarstwy_.push_back({-nIlosc, zmiana.nStaraCena, zmiana.dData, pozycja.recordNumber()});
            aWarstwy_.push_back({nIlosc, zmiana.nNowaCena, zmiana.dData, pozycja.recordNumber()});
        }
        // Each change is used once, so another line of the same document does not repeat it. It is
        // erased after the loop, which still reads the same vector.
        std::erase_if(aKorekty_, dotyczy);
    }

    Decimal nReszta_;  ///< the stock that is not explained yet
    Decimal nCena_;    ///< the price seen last
    std::vector<WarstwaFifo> aWarstwy_;
    std::vector<KorektaCeny> aKorekty_;  ///< those whose receipts are still to come
};

}  // namespace

std::vector<WarstwaFifo> stanFifo(const KluczTowaru& towar, const std::optional<Chwila>& chwila,
                                  std::optional<bool> lWlacznie) {
    const Query kartoteka = towar.kartoteka();
    if (!kartoteka || !kartoteka->logical("TOWAR"))
        return {};
    RozkladNaWarstwy rozklad(stan(towar, chwila, kartoteka->number("STAN"), lWlacznie), kartoteka->number("CENA_ZAK"));
    if (rozklad.gotowy())
        return {};

    PozycjeTowaru pozycje(towar, {.cWarunek = "SYMBOL IN " + Symbole::przyjecia.listaSql()});
    // Reading stops once the stock is explained. Lines that `chwila` precedes are passed over
    // under the same `lWlacznie` that `stan` received, so the stock and its receipts belong to one
    // moment.
    while (const RowView* pozycja = rozklad.gotowy() ? nullptr : pozycje.nastepna())
        if (Symbole::przyjecia.zawiera(pozycja->text("SYMBOL")) && !(chwila && chwila->poprzedza(*pozycja, lWlacznie)))
            rozklad.dodajPrzyjecie(*pozycja);
    // `warstwy` moves the layers out, so `rozklad` is spent after this.
    return std::move(rozklad).warstwy();
}

}  // namespace vostrel::FunkcjeMagazynu
