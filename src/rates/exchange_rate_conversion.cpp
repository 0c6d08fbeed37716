/*
 * Converts amounts and prices between a foreign currency and złoty, and words the note on the rate
 * applied. Each direction has one unrounded calculation, which the amount version passes to
 * `doGroszy` and the price version to `zaokraglijCene`.
 */
#include "library/rounding.hpp"
#include "platform/runtime/text.hpp"
#include "rates/exchange_rates.hpp"

namespace vostrel {

Decimal Kursy::przeliczBezZaokraglenia(const Decimal& nKwota, const std::optional<Decimal>& nKurs,
                                       std::string_view cWaluta) {
    // The rate is for a whole quoting unit: 5000 HUF at 1.10 with a unit of 100 make 5000 * 1.10 /
    // 100 = 55. A national amount comes back unchanged whatever the rate, and a foreign one
    // without a rate becomes 0.
    return Waluta::krajowa(cWaluta) ? nKwota : nKwota * nKurs.value_or(0) / Waluta::przelicznik(cWaluta);
}

Decimal Kursy::przelicz(const Decimal& nKwota, const std::optional<Decimal>& nKurs, std::string_view cWaluta) {
    return doGroszy(przeliczBezZaokraglenia(nKwota, nKurs, cWaluta));
}

Decimal Kursy::przeliczCene(const Decimal& nCena, const std::optional<Decimal>& nKurs, std::string_view cWaluta) {
    return zaokraglijCene(przeliczBezZaokraglenia(nCena, nKurs, cWaluta));
}

Decimal Kursy::przeliczOdwrotnieBezZaokraglenia(const Decimal& nKwota, const std::optional<Decimal>& nKurs,
                                                std::string_view cWaluta) {
    // The reverse of the above: 55 * 100 / 1.10 = 5000. A missing or zero rate returns the amount
    // unchanged, which also avoids a division by zero.
    return nKurs.value_or(0).isZero() ? nKwota : nKwota * Waluta::przelicznik(cWaluta) / *nKurs;
}

Decimal Kursy::przeliczOdwrotnie(const Decimal& nKwota, const std::optional<Decimal>& nKurs, std::string_view cWaluta) {
    return doGroszy(przeliczOdwrotnieBezZaokraglenia(nKwota, nKurs, cWaluta));
}

Decimal Kursy::przeliczOdwrotnieCene(const Decimal& nCena, const std::optional<Decimal>& nKurs,
                                     std::string_view cWaluta) {
    return zaokraglijCene(przeliczOdwrotnieBezZaokraglenia(nCena, nKurs, cWaluta));
}

std::string Kursy::zastosowanoKurs(const Decimal& nKurs, std::string_view cWaluta,
                                   std::optional<std::string_view> cTabela, std::optional<Date> dTabela) {
    constexpr int nMiejscaKursu = 4;
    std::string cNotka = "Zastosowano kurs " + STRTRIM(Waluta::przelicznik(cWaluta)) + ' ' + trim(cWaluta) + " = " +
                         STRTRIM(nKurs, {}, nMiejscaKursu) + " PLN";
    // The table and its date are added only when the table's name is not blank.
    if (cTabela && !isBlank(*cTabela))
        cNotka += " (Tabela " + trim(*cTabela) + " z dnia " + dTabela.value_or(Date()).toString() + ')';
    return cNotka;
}

}  // namespace vostrel
