/*
 * Links one kind of document, described by a Numeracja, with the settings of a year, and leaves
 * the work on the text to FormatNumeru. The settings are read through the odczytajUstawienia
 * pointer whenever they are needed, and none are kept between calls. The year therefore matters
 * twice: it chooses the format, and it is a member of the number itself. Sort keys are built in
 * one place for rows and for given members, so that the two can be compared.
 */
#include "warehouse/numbering.hpp"

#include "library/defaults.hpp"
#include "platform/morwal/messages.hpp"
#include "platform/morwal/texts.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

using Tekst = Numeracja::Tekst;

// The four public readers share this body and pass in the FormatNumeru method that reads their
// member.
template <class Czlon>
Czlon odczytaj(Czlon (FormatNumeru::*czlon)(std::string_view) const, const Numeracja& numeracja, const RowView& wiersz,
               Tekst cNumer, Tekst cFormat) {
    // The row's year is used only when no number, or a blank one, is given. It merely picks the
    // format, so it has no effect when cFormat is given.
    const bool lRokWiersza = isBlank(cNumer.value_or("")) && wiersz.has("ROK");
    const int nRok = lRokWiersza ? wiersz.integer("ROK") : RokKsiegowy();
    const FormatNumeru format(cFormat ? std::string(*cFormat) : numeracja.format(nRok));
    // A blank number that was given is still read as blank; only a left-out one is replaced by the
    // row's field.
    return (format.*czlon)(cNumer ? std::string(*cNumer) : wiersz.optionalText("FAKTURA"));
}

// Yearly numbering puts 00 in place of the month, so its keys sort by sequence number across the
// whole year. Number 15 of March 2024 has the key 20240000015 there, and 20240300015 in monthly
// numbering.
std::string poczatekIndeksu(const UstawieniaNumeracji& ustawienia, int nRok, int nMiesiac) {
    const bool lRoczna = ustawienia.nPreferowanaNumeracja == UstawieniaNumeracji::roczna;
    return zeroPadded(nRok, 4) + zeroPadded(lRoczna ? 0 : nMiesiac, 2);
}

/// The year in the key is the one written in the number, which need not be the row's own.
std::string indeksWiersza(const Numeracja& numeracja, const RowView& wiersz) {
    const std::string cNumer = wiersz.text(numeracja.cPoleNumeru);
    const int nRok = numeracja.cPoleRoku.empty() ? RokKsiegowy() : wiersz.integer(numeracja.cPoleRoku);
    // Eleven zeros keep the width of a real key, 4 + 2 + 5, and sort before the keys of numbered
    // documents. The return also spares reading settings for a year of 0.
    if (isBlank(cNumer) || (!numeracja.cPoleRoku.empty() && nRok == 0))
        return "00000000000";
    const UstawieniaNumeracji ustawienia = numeracja.odczytajUstawienia(nRok);
    const FormatNumeru format(ustawienia.cFormat);
    return poczatekIndeksu(ustawienia, format.rok(cNumer), format.miesiac(cNumer)) +
           zeroPadded(format.numer(cNumer), 5);
}

/// The message of the first rule that a format breaks.
std::optional<std::string> bladFormatu(const Numeracja& numeracja, const FormatNumeru& format, bool lMiesieczna) {
    const std::string cDokumentu(numeracja.cDokumentu);
    const std::string cPole = "formatu numeru " + cDokumentu;
    if (!format.zawieraNumer())
        return "Pole " + cPole + " musi zawierać numer " + cDokumentu + R"( (od 2 do 5 znaków "N" lub "n" pod rząd).)";
    if (!format.zawieraRok())
        return "Pole " + cPole + R"( musi zawierać przynajmniej rok w formacie "RR" lub "RRRR".)";
    // In five letters in a row it cannot be told which four are the year and which one is plain
    // text.
    if (format.zawiera("RRRRR"))
        return "Pole " + cPole + R"( nie może zawierać "RRRRR", jeżeli chcesz użyć litery "R" w numerze )" +
               cDokumentu +
               R"( przy roku użyj liter "YYYY" aby wskazać w których miejscach ma być umieszczony rok np. "RYYYY" )"
               R"(lub "YYYYR".)";

    // A format that passes here needs no further test, whatever the numbering type, because it
    // already holds the month beside the year.
    const bool lZlaczone = numeracja.lMiesiacBezSeparatora && (format.zawiera("MMRR") || format.zawiera("RRMM"));
    if (lZlaczone || format.oddzielaMiesiacOdRoku())
        return std::nullopt;
    const std::string cGdzie =
        R"(przed rokiem lub po roku i być rozdzielony znakiem "/" lub "-" np. "mm/RRRR" lub "RR/MM".)";
    // From here on the month is missing or stands apart from the year. "NN/RRRR" is thus refused
    // for monthly numbering and accepted for yearly, while "MM/NN/RR" is refused for both.
    if (lMiesieczna)
        return "Ponieważ wybrana została preferowana numeracja " + std::string(numeracja.cDokumentow) +
               " odrębna dla każdego miesiąca to pole " + cPole + R"( musi zawierać miesiąc "MM" lub "mm" )" + cGdzie;
    if (format.zawieraMiesiac())
        return R"(Jeżeli użyty jest miesiąc "MM" lub "mm" musi on występować )" + cGdzie;
    return std::nullopt;
}

}  // namespace

std::string Numeracja::format(std::optional<int> nRok) const {
    return odczytajUstawienia(lubRokKsiegowy(nRok)).cFormat;
}

bool Numeracja::formatZawieraMiesiac(std::optional<int> nRok) const {
    return FormatNumeru(format(nRok)).zawieraMiesiac();
}

int Numeracja::preferowanaNumeracja(std::optional<int> nRok) const {
    return odczytajUstawienia(lubRokKsiegowy(nRok)).nPreferowanaNumeracja;
}

std::string Numeracja::zrob(std::optional<int> nRok, std::optional<int> nMiesiac, const std::optional<Decimal>& nNumer,
                            Tekst cTrzeciCzlon, Tekst cFormat) const {
    // A left-out month or number is written as 0, so "MM" becomes "00". Settings are read only
    // when no format is given.
    return FormatNumeru(cFormat ? std::string(*cFormat) : format(nRok))
        .zrob({lubRokKsiegowy(nRok), nMiesiac.value_or(0), nNumer.value_or(0), std::string(cTrzeciCzlon.value_or(""))});
}

Decimal Numeracja::numer(const RowView& wiersz, Tekst cNumer, Tekst cFormat) const {
    return odczytaj(&FormatNumeru::numer, *this, wiersz, cNumer, cFormat);
}

int Numeracja::miesiac(const RowView& wiersz, Tekst cNumer, Tekst cFormat) const {
    return odczytaj(&FormatNumeru::miesiac, *this, wiersz, cNumer, cFormat);
}

int Numeracja::rok(const RowView& wiersz, Tekst cNumer, Tekst cFormat) const {
    return odczytaj(&FormatNumeru::rok, *this, wiersz, cNumer, cFormat);
}

std::string Numeracja::trzeciCzlon(const RowView& wiersz, Tekst cNumer, Tekst cFormat) const {
    return odczytaj(&FormatNumeru::trzeciCzlon, *this, wiersz, cNumer, cFormat);
}

std::string Numeracja::indeks(const RowView& wiersz, const Value& xRok, std::optional<int> nMiesiac,
                              const std::optional<Decimal>& nNumer) const {
    // Without a numeric year the month and number passed in are ignored, and the key comes from
    // the row alone.
    if (!xRok.isNumber())
        return indeksWiersza(*this, wiersz);
    const int nRok = xRok.integer();
    // The year's settings may still replace the given month with 00. With monthly numbering, 2024
    // and 3 without a number give "202403", the common start of that month's keys.
    return poczatekIndeksu(odczytajUstawienia(nRok), nRok, nMiesiac.value_or(0)) +
           (nNumer ? zeroPadded(*nNumer, 5) : "");
}

std::string Numeracja::doWyszukiwania(std::string_view cNumer) const {
    // Trimming first gives one key for a number with or without outer blanks.
    return FILL(trim(cNumer), nSzerokoscKlucza);
}

bool Numeracja::walidujFormat(std::string_view cFormat, std::optional<int> nNumeracja) const {
    // A left-out numbering type compares unequal to miesieczna, so the format is checked by the
    // yearly rules.
    const auto cBlad = bladFormatu(*this, FormatNumeru(cFormat), nNumeracja == UstawieniaNumeracji::miesieczna);
    if (cBlad)
        NIEPOWODZENIE(*cBlad);
    return !cBlad;
}

}  // namespace vostrel
