/*
 * Reads a contractor's data either from the copy on the caller's row or from the contractor file.
 * Each getter is a `Cecha` that pairs the fields a copy must have with a reader function.
 * `Cecha::pobierz` picks the record, wraps it in a `Zrodlo` and calls the reader, which sees the
 * same field names in both cases. The functions that join a name with an address build on these
 * getters, while `powiazany` goes straight to the file.
 */
#include "parties/contractor.hpp"

#include <array>

#include "parties/contractor_source.hpp"
#include "parties/countries.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::Kontrahent {
namespace {

using namespace std::string_view_literals;

// `Cecha::aPola` is a span and doesn't own its names, so these arrays must live as long as the
// getters.
constexpr std::array NAZWA_PEL{"NAZWA_PEL"sv};
constexpr std::array ADRES{"ADRES"sv};
constexpr std::array KOD{"KOD"sv};
constexpr std::array MIASTO{"MIASTO"sv};
constexpr std::array KRAJ{"KRAJ"sv};
constexpr std::array ID_WEW{"ID_WEW"sv};
constexpr std::array NIP{"NIP"sv};
constexpr std::array PESEL{"PESEL"sv};
constexpr std::array aKodIMiasto{"KOD"sv, "MIASTO"sv};
constexpr std::array aCalyAdres{"ADRES"sv, "KOD"sv, "MIASTO"sv, "KRAJ"sv};
constexpr std::array aNazwaIAdres{"NAZWA_PEL"sv, "ADRES"sv, "KOD"sv, "MIASTO"sv};
// An empty list marks a getter that only the file answers, as for `iln` and `dln`.
constexpr std::span<const std::string_view> tylkoKartoteka;

/// An empty part in the middle leaves two blanks.
std::string wLinii(const std::vector<std::string>& aCzesci) {
    return trim(join(aCzesci, " "));
}

std::string pobierzNazwePelna(const Zrodlo& zrodlo) {
    const std::string cNazwa = zrodlo.rekord.trimmed("NAZWA_PEL");
    return zrodlo.lZHashami ? cNazwa : usunHashe(cNazwa);
}

std::string pobierzNazwe(const Zrodlo& zrodlo) {
    // The test comes after the markup is removed, so a name made of '#' alone also falls back to
    // the short name, unless the query keeps the markup.
    const std::string cNazwa = pobierzNazwePelna(zrodlo);
    return isBlank(cNazwa) ? zrodlo.rekord.trimmed("NAZWA_SKR") : cNazwa;
}

std::string pobierzUlice(const Zrodlo& zrodlo) {
    return zrodlo.rekord.trimmed("ADRES");
}

std::string pobierzKod(const Zrodlo& zrodlo) {
    return zrodlo.rekord.trimmed("KOD");
}

std::string pobierzMiejscowosc(const Zrodlo& zrodlo) {
    return zrodlo.rekord.trimmed("MIASTO");
}

std::string pobierzKodIMiejscowosc(const Zrodlo& zrodlo) {
    return wLinii({pobierzKod(zrodlo), pobierzMiejscowosc(zrodlo)});
}

std::string pobierzKraj(const Zrodlo& zrodlo) {
    return zrodlo.rekord.trimmed("KRAJ");
}

std::string pobierzAdres(const Zrodlo& zrodlo) {
    const std::string cKraj = pobierzKraj(zrodlo);
    // Poland becomes an empty last part whose blank is trimmed, while a missing code and town give
    // "Polna 4  Niemcy".
    return wLinii({pobierzUlice(zrodlo), pobierzKodIMiejscowosc(zrodlo), KodKraju::toPolska(cKraj) ? "" : cKraj});
}

std::string pobierzNazweIAdres(const Zrodlo& zrodlo) {
    return wLinii({pobierzNazwe(zrodlo), pobierzUlice(zrodlo), pobierzKodIMiejscowosc(zrodlo)});
}

std::string pobierzIdentyfikatorWewnetrzny(const Zrodlo& zrodlo) {
    return trim(zrodlo.rekord.optionalText("ID_WEW"));
}

std::string pobierzNip(const Zrodlo& zrodlo) {
    return wLinii({zrodlo.rekord.optionalText("NIP_KOD"), zrodlo.rekord.text("NIP")});
}

/// A copy gives its numbers as they are stored, the file trimmed.
std::string numer(const Zrodlo& zrodlo, std::string_view cPole) {
    const std::string cNumer = zrodlo.rekord.optionalText(cPole);
    return zrodlo.lKopia ? cNumer : trim(cNumer);
}

std::string pobierzNipBezKodu(const Zrodlo& zrodlo) {
    return numer(zrodlo, "NIP");
}

std::string pobierzNipKod(const Zrodlo& zrodlo) {
    return numer(zrodlo, "NIP_KOD");
}

std::string pobierzPesel(const Zrodlo& zrodlo) {
    return numer(zrodlo, "PESEL");
}

std::string pobierzILN(const Zrodlo& zrodlo) {
    return zrodlo.rekord.trimmed("ILN");
}

std::string pobierzDLN(const Zrodlo& zrodlo) {
    return zrodlo.rekord.empty("DLN") ? pobierzILN(zrodlo) : zrodlo.rekord.trimmed("DLN");
}

}  // namespace

std::optional<std::string> Cecha::pobierz(const RowView& rekord, const Zapytanie& zapytanie) const {
    const std::string cNazwaSkr = nazwaSkrocona(rekord, zapytanie.cNazwaSkr);
    // Answered before a copy is looked for, so the no-contractor record gets "" even from a row
    // that has the fields. With `jakDlaInnych` it goes on to the copy or the file.
    if (dlaBraku == DlaBraku::pusta && czyBrak(cNazwaSkr))
        return "";

    const bool lZHashami = zapytanie.lZHashami.value_or(false);
    if (!zapytanie.lZKartoteki.value_or(false) && maKopie(rekord, cNazwaSkr, aPola))
        return czytnik({rekord, true, lZHashami});

    std::optional<std::string> cWartosc;
    // The value stays unset if the callback isn't run, which lets callers tell a contractor that
    // is not found from one with an empty field.
    czytajKartoteke(cNazwaSkr, [&](const RowView& klient) { cWartosc = czytnik({klient, false, lZHashami}); });
    return cWartosc;
}

using enum Cecha::DlaBraku;

// The header's `extern` declarations give these constants external linkage, which `constexpr` at
// namespace scope wouldn't have otherwise.
constexpr Cecha nazwaPelna{NAZWA_PEL, pobierzNazwePelna, pusta};
constexpr Cecha nazwa{NAZWA_PEL, pobierzNazwe, pusta};
constexpr Cecha adres{aCalyAdres, pobierzAdres, pusta};
constexpr Cecha ulica{ADRES, pobierzUlice, pusta};
constexpr Cecha kodIMiejscowosc{aKodIMiasto, pobierzKodIMiejscowosc, pusta};
constexpr Cecha kod{KOD, pobierzKod, pusta};
constexpr Cecha miejscowosc{MIASTO, pobierzMiejscowosc, pusta};
constexpr Cecha kraj{KRAJ, pobierzKraj, jakDlaInnych};
constexpr Cecha identyfikatorWewnetrzny{ID_WEW, pobierzIdentyfikatorWewnetrzny, jakDlaInnych};
constexpr Cecha nip{NIP, pobierzNip, jakDlaInnych};
constexpr Cecha nipBezKodu{NIP, pobierzNipBezKodu, jakDlaInnych};
// Asks for `NIP` in the copy, not `NIP_KOD`, so that the prefix comes from the same record as the
// number.
constexpr Cecha nipKod{NIP, pobierzNipKod, jakDlaInnych};
constexpr Cecha pesel{PESEL, pobierzPesel, jakDlaInnych};
constexpr Cecha iln{tylkoKartoteka, pobierzILN, pusta};
constexpr Cecha dln{tylkoKartoteka, pobierzDLN, pusta};

std::string nazwaIAdres(const RowView& rekord, const Zapytanie& zapytanie) {
    static constexpr Cecha cecha{aNazwaIAdres, pobierzNazweIAdres, pusta};
    const std::string cNazwaSkr = nazwaSkrocona(rekord, zapytanie.cNazwaSkr);
    // Only a contractor that is not found gets the short name; for the no-contractor record
    // `pobierz` gives "", which is a value.
    return cecha.pobierz(rekord, zapytanie).value_or(cNazwaSkr);
}

std::string NIPnazwaIAdres(const RowView& rekord, const Zapytanie& zapytanie) {
    return wLinii({nip(rekord, zapytanie), nazwaIAdres(rekord, zapytanie)});
}

std::string nazwaMozliwieKrotka(const RowView& rekord, const Zapytanie& zapytanie) {
    const std::string cNazwaSkr = nazwaSkrocona(rekord, zapytanie.cNazwaSkr);
    return czyIncydentalny(cNazwaSkr) ? nazwa(rekord, zapytanie) : cNazwaSkr;
}

bool powiazany(const RowView& rekord, std::optional<std::string_view> cNazwaSkr) {
    bool lPowiazany = false;
    czytajKartoteke(nazwaSkrocona(rekord, cNazwaSkr),
                    [&](const RowView& klient) { lPowiazany = klient.logical("TP"); });
    return lPowiazany;
}

std::string usunHashe(std::string_view cTekst) {
    constexpr std::string_view cHash = "&hash;";
    constexpr std::string_view cPoczatekEncji = "&amp;&hash;";
    if (isBlank(cTekst))
        return std::string(cTekst);
    // "&#" is hidden first, or its '#' would be blanked with the markup: "A&#B #C" ends as "A&#B
    // C".
    const std::string cBezZnacznikow = trim(replaceAll(replaceAll(cTekst, "&#", cPoczatekEncji), "#", " "));
    // The longer mark has to go back first, since it contains "&hash;"; the other way round
    // "&amp;&hash;" would end as "&amp;#".
    return replaceAll(replaceAll(cBezZnacznikow, cPoczatekEncji, "&#"), cHash, "#");
}

}  // namespace vostrel::Kontrahent
