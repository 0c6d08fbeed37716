/*
 * Works out what an entry is worth in the book or under the flat rate, as a whole or in one
 * column. The regime picks one of two paths; both prefer the entry's own K_ amounts for a single
 * column, fall back on its VAT amounts or BRUTTO, and give 0 for a column in which it is not
 * booked. A column of 0, or none, asks for the whole entry. The BEZKUP_P percentage is taken off
 * that result afterwards, and WartoscKsiegowaKgw adds up such reduced values.
 */
#include "accounting/book_value.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "accounting/book_columns.hpp"
#include "accounting/field_accessors.hpp"
#include "accounting/flat_rate_codes.hpp"
#include "accounting/ledger_accounts.hpp"
#include "accounting/tax_regime.hpp"
#include "library/rounding.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

using namespace KodKolumny;
using StawkiVAT::Pominiete;

constexpr Decimal nZero = 0.00_dec;

/// Some of an entry's amount fields `K_7` to `K_16`, by their numbers.
struct Kwoty {
    std::span<const int> aNumery;
    std::string_view cPrzyrostek;

    std::string pole(int nNumer) const { return "K_" + std::to_string(nNumer) + std::string(cPrzyrostek); }
    bool obejmuja(int nNumer) const { return std::ranges::find(aNumery, nNumer) != aNumery.end(); }

    /// A table has all of the fields or none.
    bool saW(const RowView& wpis) const { return wpis.has(pole(aNumery.front())); }
    // The fields must exist before they are looked into. When all are blank the entry counts as
    // not split, and its value comes from elsewhere.
    bool wypelnione(const RowView& wpis) const {
        return saW(wpis) && std::ranges::any_of(aNumery, [&](int nNumer) { return !wpis.empty(pole(nNumer)); });
    }

    Decimal suma(const RowView& wpis) const {
        Decimal nSuma;
        for (const int nNumer : aNumery)
            nSuma += wpis.number(pole(nNumer));
        return nSuma;
    }
};

constexpr std::array aPrzychody{sprzedaz, pozostalePrzychody};
constexpr std::array aKoszty{zakupTowarow, kosztyUboczne, reprezentacja, wynagrodzenia, pozostaleWydatki};
constexpr std::array aKsiegi{sprzedaz,      pozostalePrzychody, zakupTowarow, kosztyUboczne,
                             wynagrodzenia, pozostaleWydatki,   wolna};
/// Under the flat rate the fields go by the rate's position in the host's list.
constexpr std::array aRyczaltu{7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

constexpr Kwoty kwotyPrzychodow{aPrzychody, ""};
constexpr Kwoty kwotyKosztow{aKoszty, ""};
constexpr Kwoty kwotyKsiegi{aKsiegi, ""};
constexpr Kwoty kwotyRyczaltu{aRyczaltu, ""};
constexpr Kwoty drugieKwotyRyczaltu{aRyczaltu, "_WSP"};

/// The VAT amounts of such an entry were converted at another rate than the book's, and so cannot give its value.
bool maDwaKursy(const RowView& wpis) {
    return wpis.has("KURSV") && wpis.number("KURS") != Pole::KURSV(wpis);
}

bool jestWInnejKolumnie(const RowView& wpis, int nKolumna) {
    // An entry without the KSIEGA field is never ruled out, so it counts towards whichever column
    // is asked for.
    return nKolumna != 0 && wpis.has("KSIEGA") && wpis.number("KSIEGA") != nKolumna;
}

Decimal wartoscZKwotVAT(const RowView& wpis, const Pominiete& pominiete) {
    if (wpis.empty("REJESTR"))
        return wpis.number("BRUTTO");
    const Decimal nNetto = StawkiVAT::FieldTotalNetto(wpis, pominiete);
    // A net of 0 beside a VAT that is not 0 stands as the answer; BRUTTO steps in only when both
    // are 0.
    return nNetto.isZero() && StawkiVAT::FieldTotalVat(wpis).isZero() ? wpis.number("BRUTTO") : nNetto;
}

Decimal sumaKolumnKsiegi(const RowView& wpis, bool lBezKolumny16) {
    if (czyPrzychodu(wpis.integer("KSIEGA")))
        return kwotyPrzychodow.suma(wpis);
    return kwotyKosztow.suma(wpis) + (lBezKolumny16 ? nZero : wpis.number("K_16"));
}

Decimal wartoscWKsiedze(const RowView& wpis, int nKolumna, const Pominiete& pominiete, bool lBezKolumny16) {
    // Only the whole entry is summed from its columns here; a request for one column goes on to
    // the tests below.
    if (nKolumna == 0 && maDwaKursy(wpis))
        return sumaKolumnKsiegi(wpis, lBezKolumny16);

    const bool lRozpisany = kwotyKsiegi.wypelnione(wpis);
    if (lRozpisany && kwotyKsiegi.obejmuja(nKolumna))
        return lBezKolumny16 && nKolumna == wolna ? nZero : wpis.number(kwotyKsiegi.pole(nKolumna));
    if (jestWInnejKolumnie(wpis, nKolumna))
        return nZero;

    const Decimal nWartosc = wartoscZKwotVAT(wpis, pominiete);
    // A split entry gets this far only for the whole or for a code without a field in kwotyKsiegi,
    // such as 12. Being split also means that K_16 exists.
    if (lRozpisany)
        return nWartosc - wpis.number("K_16");
    return lBezKolumny16 && kwotyKsiegi.saW(wpis) && wpis.number("KSIEGA") == wolna ? nZero : nWartosc;
}

Decimal wartoscWRyczalcie(const RowView& wpis, int nKodStawki, const Pominiete& pominiete) {
    if (nKodStawki == 0)
        return maDwaKursy(wpis) ? kwotyRyczaltu.suma(wpis) : wartoscZKwotVAT(wpis, pominiete);

    // Positions count from 1: the first rate is in K_7, the third in 7 + 3 - 1 = K_9.
    const int nNumerPola = aRyczaltu.front() + STAWKARYCZALTUBAZADOCOMBO(nKodStawki) - 1;
    // The order matters: the _WSP fields are read only when the plain ones are missing or all
    // blank.
    for (const Kwoty& kwoty : {kwotyRyczaltu, drugieKwotyRyczaltu})
        if (kwoty.wypelnione(wpis))
            return wpis.number(kwoty.pole(nNumerPola));
    return jestWInnejKolumnie(wpis, nKodStawki) ? nZero : wartoscZKwotVAT(wpis, pominiete);
}

Decimal przychodRodzaju(const RowView& wpis, std::string_view cLitera) {
    return KontoKsiegowe::przychodyOKtorychMowaWArt24Ust1Pkt1Lit(wpis.integer("KONTO"), cLitera)
               ? wartoscKsiegowa(wpis, sprzedaz)
               : nZero;
}

}  // namespace

Decimal wartoscKsiegowaCalkowita(const RowView& wpis, std::optional<int> nKolumna, const Pominiete& pominiete,
                                 std::optional<bool> lBezKolumny16) {
    // Column 16 is left out unless the caller passes false; under the flat rate that argument has
    // no effect.
    return ryczalt(wpis) ? wartoscWRyczalcie(wpis, nKolumna.value_or(0), pominiete)
                         : wartoscWKsiedze(wpis, nKolumna.value_or(0), pominiete, lBezKolumny16.value_or(true));
}

Decimal wartoscKsiegowa(const RowView& wpis, std::optional<int> nKolumna, const Pominiete& pominiete,
                        std::optional<bool> lBezKolumny16) {
    const Decimal nWartosc = wartoscKsiegowaCalkowita(wpis, nKolumna, pominiete, lBezKolumny16);
    const Decimal nProcent = wpis.optionalNumber("BEZKUP_P");
    if (nProcent.isZero())
        return nWartosc;
    // Revenue in the book is not reduced, and either the column asked for or the entry's own code
    // is enough to make it revenue. Under the flat rate the percentage always applies.
    const bool lPrzychodWKsiedze =
        !ryczalt(wpis) && (czyPrzychodu(nKolumna.value_or(0)) || czyPrzychodu(wpis.integer("KSIEGA")));
    // With 25 percent, 200.00 becomes 200.00 * 75 / 100 = 150.00.
    return lPrzychodWKsiedze ? nWartosc : doGroszy(nWartosc * (100 - nProcent) / 100);
}

Decimal WartoscKsiegowaKgw(const RowView& wpis, std::optional<int> nKolumna, std::optional<std::string_view> cLitera) {
    const std::string_view cRodzaj = cLitera.value_or("");
    // Has to precede the test for a single kind, which "a-d" would also pass.
    if (nKolumna == sprzedaz && cRodzaj == "a-d")
        return przychodRodzaju(wpis, "a") + przychodRodzaju(wpis, "b") + przychodRodzaju(wpis, "c") +
               przychodRodzaju(wpis, "d");
    if (nKolumna == sprzedaz && !isBlank(cRodzaj))
        return przychodRodzaju(wpis, cRodzaj);
    // Stands for four cost columns together. An entry with no K_ amounts, booked under 13 and
    // worth 50, gives 0 + 0 + 50 + 0.
    if (nKolumna == zakupTowarow)
        return wartoscKsiegowa(wpis, zakupTowarow) + wartoscKsiegowa(wpis, kosztyUboczne) +
               wartoscKsiegowa(wpis, wynagrodzenia) + wartoscKsiegowa(wpis, pozostaleWydatki);
    // Column 16 must be asked for with false, as the default would make its value 0.
    return wartoscKsiegowa(wpis, nKolumna, {}, nKolumna != wolna);
}

}  // namespace vostrel::FunkcjeKsiegowe
