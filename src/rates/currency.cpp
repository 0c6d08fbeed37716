/*
 * Tells the national currency from foreign ones and supplies the quoting unit of each code.
 * `przelicznik` reads the unit from the `WALUTA` table through one cache; `musiIstniec` adds a
 * missing row, remembers in a second cache that the code has one, and discards the unit cached
 * before. Both caches sit in class variables and are made on first use, so `resetCache` only has
 * to empty the pointers.
 */
#include "rates/currency.hpp"

#include <algorithm>

#include "library/class_variables.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

constexpr std::string_view cNotowaneZa10000 = "VND|IDR";
constexpr std::string_view cNotowaneZa100 =
    "HUF|JPY|ISK|CLP|INR|KRW|AFN|MGA|VES|CRC|MKD|DZD|IQD|GYD|BIF|XOF|XAF|XPF|DJF|GNF|KMF|CDF|RWF|LBP|"
    "SSP|PYG|LAK|MWK|MMK|ALL|SLL|NGN|COP|IRR|YER|KHR|LKR|NPR|UZS|KES|SOS|TZS|UGX|BDT|KZT|MNT|VUV";

struct Zmienne {
    static constexpr std::string_view owner = "Waluta";
    std::shared_ptr<PublishedCache> oCache;
    std::shared_ptr<PublishedCache> oMasterCache;
};

// The pointer comes by reference, so that a cache made here stays in the class variables for later
// calls.
PublishedCache& utworzony(std::shared_ptr<PublishedCache>& oPamiec) {
    constexpr int nSekundy = 60;
    if (!oPamiec)
        oPamiec = std::make_shared<PublishedCache>(nSekundy);
    return *oPamiec;
}

Value zapamietane(std::shared_ptr<PublishedCache>& oPamiec, const std::string& cKod) {
    // A miss becomes an empty value, which the callers test with `empty()`.
    return utworzony(oPamiec).getItem(cKod).value_or(Value());
}

Query wierszWaluty(const std::string& cKod) {
    return XQL("FROM WALUTA WHERE WALUTA={1}", cKod);
}

}  // namespace

std::string Waluta::lubZWiersza(const RowView& wiersz, KodWaluty cWaluta) {
    return cWaluta ? std::string(*cWaluta) : wiersz.optionalText("WALUTA");
}

bool Waluta::krajowa(std::string_view cWaluta) {
    const std::string cKod = upper(trim(cWaluta));
    // Blank text counts as national, so `obca` is false for it.
    return isBlank(cKod) || cKod == zloty || cKod == "ZŁ";
}

bool Waluta::obca(std::string_view cWaluta) {
    return !krajowa(cWaluta);
}

KodWaluty Waluta::faktycznaWaluta(const RowView& wiersz, KodWaluty cWaluta) {
    return krajowa(lubZWiersza(wiersz, cWaluta)) ? zloty : cWaluta;
}

bool Waluta::taSama(const RowView& wiersz, KodWaluty cPierwsza, KodWaluty cDruga) {
    // Two codes that are left out are equal at once, without a look at the row. "pln" and "" match
    // through the second test, whereas "eur" and "EUR" do not match.
    return cPierwsza == cDruga || (krajowa(lubZWiersza(wiersz, cPierwsza)) && krajowa(lubZWiersza(wiersz, cDruga)));
}

bool Waluta::taSama(std::string_view cPierwsza, std::string_view cDruga) {
    // The empty row is never read, as both codes are given.
    return taSama(RowView(), cPierwsza, cDruga);
}

Decimal Waluta::przelicznik(std::string_view cWaluta) {
    const std::string cKod(cWaluta);
    if (krajowa(cKod))
        return 1;
    if (const Value xZnany = zapamietane(oCache(), cKod); !xZnany.empty())
        return xZnany.number();

    const Query waluta = wierszWaluty(cKod);
    // A unit below 1 in the row is raised to 1, which lets callers divide by the result. The 1 for
    // a code without a row is cached too.
    const Decimal nPrzelicznik = waluta ? std::max<Decimal>(waluta->number("PRZELICZ"), 1) : 1;
    // The cache exists by now, because `zapamietane` made it above.
    oCache()->setItem(cKod, nPrzelicznik);
    return nPrzelicznik;
}

// For example 10000 for "VND", 100 for "JPY" and 1 for "USD".
int Waluta::wymaganyPrzelicznik(std::string_view cWaluta) {
    if (occursIn(cWaluta, cNotowaneZa10000))
        return 10'000;
    return occursIn(cWaluta, cNotowaneZa100) ? 100 : 1;
}

void Waluta::musiIstniec(std::string_view cWaluta) {
    const std::string cKod(cWaluta);
    if (krajowa(cKod) || !zapamietane(oMasterCache(), cKod).empty())
        return;

    if (!wierszWaluty(cKod)) {
        const OpenTable waluty = OTWORZZBIOR("WALUTA");
        const Lock blokada = RECAPPEND(*waluty, {{"WALUTA", cKod}, {"PRZELICZ", wymaganyPrzelicznik(cKod)}});
        // With the 1 of a code without a row, a rate would be stored per one unit and read later as per hundred.
        if (oCache())
            oCache()->clearItem(cKod);
    }
    // The code serves as its own mark: it cannot be blank here, so a later lookup finds a value
    // that is not empty.
    oMasterCache()->setItem(cKod, cKod);
}

void Waluta::ustawDomysleKontoWedlugWaluty(Object& oPole, std::string_view cWaluta) {
    for (const RowView& konto : OTWORZZBIOR("KONTAB"))
        if (konto.logical("DOMWALUTA") && konto.text("WALUTA") == cWaluta)
            oPole.send("ustawDana", konto.text("KONTO"));
}

std::shared_ptr<PublishedCache>& Waluta::oCache() {
    return classVariables<Zmienne>().oCache;
}

std::shared_ptr<PublishedCache>& Waluta::oMasterCache() {
    return classVariables<Zmienne>().oMasterCache;
}

void Waluta::resetCache() {
    classVariables<Zmienne>() = {};
}

}  // namespace vostrel
