/*
 * Fetches one currency's mid rate for one day, either from the bank's API or from a whole table
 * file. The user's option settles the server, and with it both the kind of request and the way the
 * answer is read, so `Pobierz` and `Url` both consult `baseUrl`. `Pobierz` chooses the table and
 * turns the text into a quotation. `Url` does no download itself: it returns a task that needs
 * nothing but a stop token.
 */
#include "rates/nbp_source.hpp"

#include "platform/application/options.hpp"
#include "platform/application/settings_files.hpp"
#include "rates/nbp_answers.hpp"
#include "rates/web_request.hpp"

namespace vostrel {
namespace {

constexpr std::string_view cWalutyTabeliA =
    "THB|USD|AUD|HKD|CAD|NZD|SGD|EUR|HUF|CHF|GBP|UAH|JPY|CZK|DKK|ISK|NOK|SEK|HRK|RON|BGN|TRY|ILS|CLP|"
    "PHP|MXN|ZAR|BRL|MYR|IDR|INR|KRW|CNY|XDR";
constexpr std::string_view cWalutyTabeliB =
    "AED|AFN|ALL|AMD|ANG|AOA|ARS|AWG|AZN|BAM|BBD|BDT|BHD|BIF|BND|BOB|BSD|BWP|BYN|BZD|CDF|COP|CRC|CUP|"
    "CVE|DJF|DOP|DZD|EGP|ERN|ETB|FJD|GEL|GHS|GIP|GMD|GNF|GTQ|GYD|HNL|HTG|IQD|IRR|JMD|JOD|KES|KGS|KHR|"
    "KMF|KWD|KZT|LAK|LBP|LKR|LRD|LSL|LYD|MAD|MDL|MGA|MKD|MMK|MNT|MOP|MRU|MUR|MVR|MWK|MZN|NAD|NGN|NIO|"
    "NPR|OMR|PAB|PEN|PGK|PKR|PYG|QAR|RSD|RUB|RWF|SAR|SBD|SCR|SDG|SLL|SOS|SRD|SSP|STN|SVC|SYP|SZL|TJS|"
    "TMT|TND|TOP|TTD|TWD|TZS|UGX|UYU|UZS|VES|VND|VUV|WST|XAF|XCD|XOF|XPF|YER|ZMW";

// Table B is chosen just for a code that list B has and list A lacks. "AED" gives "B", "EUR" gives
// "A", and so does a code in neither list. The lists are in capitals, the form in which `Pobierz`
// passes the code.
std::string tabelaWaluty(std::string_view cKod) {
    return !occursIn(cKod, cWalutyTabeliA) && occursIn(cKod, cWalutyTabeliB) ? "B" : "A";
}

struct SerwerNBP {
    std::string cAdres;
    bool lPliki;  ///< serves table files, and not the API
};

SerwerNBP baseUrl() {
    std::string cWybrany = Opcje().AktualizacjaKursyZrodlo.text();
    // The option is honoured when it equals one of the two file servers; anything else falls
    // through to the API.
    if (cWybrany == Adresy::NBP_PLIKI.baseAddress() || cWybrany == Adresy::NBP_WWW.baseAddress())
        return {std::move(cWybrany), true};
    return {Adresy::NBP_API.baseAddress(), false};
}

std::string sciezkaAPI(std::string_view cWaluta, Date dData, std::string_view cTabelaNBP) {
    return "/api/exchangerates/rates/" + percentEncoded(lower(cTabelaNBP)) + '/' + percentEncoded(lower(cWaluta)) +
           '/' + dData.toIso();
}

}  // namespace

std::optional<Notowanie> KursyNBP::Pobierz(std::string_view cWaluta, Date dData, const Okno& oOkno) {
    const std::string cKod = upper(cWaluta);
    // A table file holds every currency and so is worth keeping; the API answers for one.
    const bool lPliki = baseUrl().lPliki;
    const Odpowiedz cOdpowiedz = pobierzHTML(cKod, dData, oOkno, tabelaWaluty(cKod), lPliki);
    // A failed download ends here with none. An empty text is still an answer and goes on to be
    // read.
    if (!cOdpowiedz)
        return std::nullopt;

    const Decimal nPrzelicznik = Waluta::przelicznik(cKod);
    // The reading is passed as a callable so that it runs inside the `try` of `odczytajNotowanie`.
    // A `RuntimeError` from a garbled answer then becomes a quotation with no rate.
    return odczytajNotowanie([&] {
        return lPliki ? OdpowiedzNBP::zPlikuTabeli(*cOdpowiedz, cKod, nPrzelicznik)
                      : OdpowiedzNBP::zAPI(*cOdpowiedz, nPrzelicznik);
    });
}

Kursy::Zadanie KursyNBP::Url(const std::string& cWaluta, Date dData, const std::string& cTabelaNBP) {
    const SerwerNBP serwer = baseUrl();
    // The task holds a pointer to `pliki_`, so this object must outlive it. The query is stored by
    // value, with the time taken now and not when the task runs.
    if (serwer.lPliki)
        return std::bind_front(&PlikiNBP::pobierzTabele, &pliki_,
                               PlikiNBP::Zapytanie{serwer.cAdres, cTabelaNBP, dData, now()});

    // This task owns its address and refers to nothing in this object.
    return [cUrl = serwer.cAdres + sciezkaAPI(cWaluta, dData, cTabelaNBP)](const std::stop_token& przerwanie) {
        Odpowiedz cOdpowiedz = zapytajSerwer(cUrl, przerwanie);
        if (cOdpowiedz)
            Diagnostyka::trace(*cOdpowiedz);
        return cOdpowiedz;
    };
}

}  // namespace vostrel
