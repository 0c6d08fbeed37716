/*
 * Works back from net and VAT totals to the rates behind them. One function looks for a single
 * rate that explains the VAT; the other splits the totals over two rates. Both recompute VAT to
 * the grosz with `vatOd` and compare it with the given amount.
 */
#include "rates/vat_matching.hpp"

#include "library/rounding.hpp"

namespace vostrel::StawkiVAT {
namespace {

constexpr Decimal nDomyslnaTolerancja = 0.05_dec;

Decimal vatOd(const Decimal& nNetto, const Decimal& nProcent) {
    return doGroszy(nNetto * nProcent / 100);
}

/// The part at `nProcent` of amounts whose rest is at `nProcentReszty`.
CzescWStawce czesc(const Decimal& nNetto, const Decimal& nVat, const Decimal& nProcent, const Decimal& nProcentReszty) {
    // Solves part * p + (net - part) * r = 100 * VAT for the part. For 3279 and 412.62 at 23% and
    // 8% this is (41262 - 26232) / 15 = 1002. The two percentages must differ, which the caller
    // checks.
    const Decimal nCzesc = doGroszy((nVat * 100 - nNetto * nProcentReszty) / (nProcent - nProcentReszty));
    return {nCzesc, vatOd(nCzesc, nProcent), nProcent};
}

}  // namespace

std::optional<Decimal> naPodstawieNettoIBrutto(const Decimal& nNetto, const std::optional<Decimal>& nVat,
                                               const WyborStawek& wybor, const std::optional<Decimal>& nTolerancja) {
    if (!nVat || nVat->isZero())
        return 0;

    std::optional<Decimal> nNajblizszy;
    Decimal nNajmniejsza = nTolerancja.value_or(nDomyslnaTolerancja);
    for (const StawkaVAT& stawka : Stawki(wybor)) {
        const Decimal nRoznica = abs(vatOd(nNetto, stawka.nWartosc) - *nVat);
        // The first match may lie exactly on the tolerance; a later one must be strictly nearer,
        // so a tie keeps the earlier rate. With net 1, VAT 0.05 and the rates 23, 8, 4, 5, the
        // choice moves from 8 to 4 to 5.
        const bool lLepsza = nNajblizszy ? nRoznica < nNajmniejsza : nRoznica <= nNajmniejsza;
        if (lLepsza && !stawka.nWartosc.isZero()) {
            nNajblizszy = stawka.nWartosc;
            nNajmniejsza = nRoznica;
        }
    }
    return nNajblizszy;
}

std::optional<std::array<CzescWStawce, 2>> jakoKombinacjaStawek(const Decimal& nNetto, const Decimal& nVat,
                                                                const WyborStawek& wybor) {
    const std::span<const StawkaVAT> aStawki = Stawki(wybor);
    if (aStawki.size() < 2 || aStawki[0].nWartosc == aStawki[1].nWartosc)
        return std::nullopt;

    const CzescWStawce pierwsza = czesc(nNetto, nVat, aStawki[0].nWartosc, aStawki[1].nWartosc);
    const CzescWStawce druga = czesc(nNetto, nVat, aStawki[1].nWartosc, aStawki[0].nWartosc);
    // The parts are rounded separately, so their sums may miss the totals by a grosz, and then
    // there is no split.
    if (pierwsza.nNetto + druga.nNetto != doGroszy(nNetto) || pierwsza.nVat + druga.nVat != doGroszy(nVat))
        return std::nullopt;
    return std::array{pierwsza, druga};
}

}  // namespace vostrel::StawkiVAT
