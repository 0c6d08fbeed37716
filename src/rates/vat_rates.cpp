/*
 * Looks up a rate by key or by percentage among those in force and returns its value, texts or
 * key. The search goes through `znajdz`, which takes the first match, so the order of the list
 * from `Stawki` decides between rates of equal percentage. `wDacie` joins both directions to carry
 * a key from one date to another.
 */
#include "rates/vat_rates.hpp"

#include <algorithm>

#include "library/vat_rate_keys.hpp"
#include "platform/morwal/messages.hpp"
#include "platform/morwal/numbers.hpp"

namespace vostrel {
namespace {

constexpr int nMiejscaMnoznika = 4;
constexpr const char* cBrakStawki = "Brak";

/// The first rate in force whose member has the value; null when none has.
template <class T>
const StawkaVAT* znajdz(T StawkaVAT::*skladowa, const T& xSzukana, const WyborStawek& wybor) {
    // The pointer returned leads into the shared list, so it must be used before the periods are
    // replaced.
    const std::span<const StawkaVAT> aStawki = StawkiVAT::Stawki(wybor);
    const auto znaleziona = std::ranges::find(aStawki, xSzukana, skladowa);
    return znaleziona == aStawki.end() ? nullptr : &*znaleziona;
}

}  // namespace

Decimal StawkiVAT::wartosc(int nKlucz, const WyborStawek& wybor) {
    const StawkaVAT* stawka = znajdz(&StawkaVAT::nKlucz, nKlucz, wybor);
    return stawka != nullptr ? stawka->nWartosc : 0;
}

Decimal StawkiVAT::wartoscBrutto(int nKlucz, const WyborStawek& wybor) {
    // A key that is not in force gives the factor 1, so gross equals net.
    return ZAOKRAGLIJ(1 + wartosc(nKlucz, wybor) / 100, nMiejscaMnoznika);
}

Decimal StawkiVAT::wartoscVAT(int nKlucz, const WyborStawek& wybor) {
    return ZAOKRAGLIJ(wartosc(nKlucz, wybor) / 100, nMiejscaMnoznika);
}

std::string StawkiVAT::opis(int nKlucz, const WyborStawek& wybor) {
    const StawkaVAT* stawka = znajdz(&StawkaVAT::nKlucz, nKlucz, wybor);
    return stawka != nullptr ? stawka->cOpis : cBrakStawki;
}

// The short text differs from the long one for two rates: exempt, "ZW", and not subject, "NP".
std::string StawkiVAT::opisKrotki(int nKlucz, const WyborStawek& wybor) {
    const StawkaVAT* stawka = znajdz(&StawkaVAT::nKlucz, nKlucz, wybor);
    return stawka != nullptr ? stawka->cOpisKrotki : cBrakStawki;
}

std::optional<int> StawkiVAT::StawkaWBazieDanych(const Decimal& nProcent, const WyborStawek& wybor) {
    // This must come before the search, because the exempt rate is listed with 0 per cent and -1
    // would not be found. A search for 0 meets the zero rate first, as it stands ahead of the
    // exempt one.
    if (nProcent == KluczStawki::zwolniona)
        return KluczStawki::zwolniona;
    const StawkaVAT* stawka = znajdz(&StawkaVAT::nWartosc, nProcent, wybor);
    return stawka != nullptr ? std::optional(stawka->nKlucz) : std::nullopt;
}

int StawkiVAT::wDacie(int nKlucz, std::optional<Date> dUzycia, std::optional<Date> dDocelowa) {
    using namespace KluczStawki;
    // These keys are kept as they are. Exempt, for one, would otherwise turn into the zero rate
    // through its 0 per cent.
    if (nKlucz == zwolniona || nKlucz == niePodlega || nKlucz == bezOdliczenia)
        return nKlucz;

    const WyborStawek uzyte{dUzycia};
    const WyborStawek docelowe{dDocelowa};
    // With the built-in periods, key B is 7% in 2010 and no rate of 2012 has 7%, so the user is
    // told. If the target period were transitional, its copy of B would match and its key would be
    // the answer.
    const Decimal nProcent = wartosc(nKlucz, uzyte);
    if (const StawkaVAT* stawka = znajdz(&StawkaVAT::nWartosc, nProcent, docelowe))
        return stawka->nKlucz;

    // `dzien` fills in today for a date left out, so the message names the days really compared.
    POWIADOMIENIE("Nie można było zamapować stawki VAT " + STRTRIM(nProcent) + "% z dnia " + uzyte.dzien().toString() +
                  " na stawkę w dniu " + docelowe.dzien().toString() +
                  ". Stawka automatycznie zostanie zamieniona na \"Nie podlega\". Sprawdź czy daty są datami z "
                  "sąsiednich okresów stawek VAT oraz czy następujący okres jest okresem przejściowym.");
    return niePodlega;
}

}  // namespace vostrel
