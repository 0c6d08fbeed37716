/*
 * Turns a rate key and a transaction into a number or a text. The rates come from StawkiVAT, but
 * the key niePodlega is treated apart: its text depends on the type of transaction and, on
 * printouts, on two print settings as well.
 */
#include "warehouse/line_rates.hpp"

#include "library/vat_rate_keys.hpp"
#include "platform/application/options.hpp"
#include "platform/application/translation.hpp"
#include "platform/runtime/text.hpp"
#include "rates/vat_rates.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

// Values of the two print settings for lines that are not subject to VAT.
constexpr int nabywcaDrukujOO = 2;
constexpr int pozaKrajemBezNP = 1;

WyborStawek wybor(const Transakcja& transakcja) {
    return {.dData = transakcja.dData, .typ = transakcja.typ, .cKraj = transakcja.cKraj};
}

bool nabycieTransportuLubPaliw(const TypTransakcji& typ) {
    return typ.jedenZ({KodTransakcji::nabycieSrodkaTransportu, KodTransakcji::nabyciePaliw});
}

// The order of the tests matters: a transaction taxed at the buyer is settled by its own setting,
// even if it also lies outside the country.
std::string niePodlegaNaWydruku(const TypTransakcji& typ) {
    const UstawieniaDruku& druk = MagDrukUstawieniaBiezace();
    if (typ.podatnikiemJestNabywca())
        return druk.nFakturaPodatnikiemNabywcaDrukujStawkeNP == nabywcaDrukujOO ? "OO" : "";
    if (typ.pozaTerytoriumKraju())
        return druk.nFakturaPozaTerytoriumKrajuDrukujStawkeNP == pozaKrajemBezNP ? "" : "NP";
    return nabycieTransportuLubPaliw(typ) ? "" : "NP";
}

}  // namespace

Decimal stawkaVATwartosc(int nKlucz, const Transakcja& transakcja) {
    return StawkiVAT::wartosc(nKlucz, wybor(transakcja));
}

std::string stawkaVAT(int nKlucz, const Transakcja& transakcja) {
    const TypTransakcji typ = transakcja.typ.value_or(TypTransakcji());
    // Such lines show an empty text on screens, while other lines with this key get the usual
    // description.
    if (nKlucz == KluczStawki::niePodlega && (typ.podatnikiemJestNabywca() || nabycieTransportuLubPaliw(typ)))
        return "";
    return StawkiVAT::opis(nKlucz, wybor(transakcja));
}

std::string stawkaVATdruk(int nKlucz, const Transakcja& transakcja) {
    const std::string cOpis = nKlucz == KluczStawki::niePodlega
                                  ? niePodlegaNaWydruku(transakcja.typ.value_or(TypTransakcji()))
                                  : StawkiVAT::opisKrotki(nKlucz, wybor(transakcja));
    // A text such as "23" reads the same in every language and is returned as it is, while one
    // such as "NP" is translated.
    return isBlank(cOpis) || startsWithDigit(cOpis) ? cOpis : TXTTRANSLATE(cOpis);
}

}  // namespace vostrel::FunkcjeMagazynu
