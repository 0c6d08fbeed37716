/*
 * Builds the keys of fixed-asset documents, tells whether assets entered in other years bar a
 * function, and looks up the references of an asset's sale document. The two checks on other years
 * rest on facts kept with the firm, share the opening of their message, and are both switched off
 * by one setting of the firm.
 */
#include "fixedassets/asset_documents.hpp"

#include "fixedassets/register.hpp"
#include "library/defaults.hpp"
#include "library/search_keys.hpp"
#include "platform/application/firm.hpp"
#include "platform/application/firm_settings.hpp"
#include "platform/morwal/messages.hpp"

namespace vostrel {
namespace {

// Ends with a blank because the place is appended directly to it.
constexpr std::string_view cTylkoGdyNieMa =
    "Z funkcjonalności można skorzystać tylko wtedy gdy nie ma wprowadzonych środków trwałych ";

std::string tylkoGdyNieMa(std::string_view cGdzie) {
    std::string cTekst(cTylkoGdyNieMa);
    return cTekst.append(cGdzie);
}

bool czyIgnorowacInneLata() {
    // Any non-empty value of the setting counts as a yes.
    return !oUstawieniaFirmy()["ST_IIL"].empty();
}

}  // namespace

// Initialised at compile time, so it is ready before the static objects of other files that may
// use it. The numbering settings come from a function called when they are needed, and it gives
// the same pattern for every year.
constinit const Numeracja NumerDokumentuSrodkaTrwalego{
    .odczytajUstawienia = [](int /*nRok*/) { return UstawieniaNumeracji{"nnnnn/RRRR"}; },
    .cPoleNumeru = "NUMER_DOK",
    .cPoleRoku = {},
    .nSzerokoscKlucza = SzerokoscKlucza::numerDokumentuSrodkaTrwalego,
    .lMiesiacBezSeparatora = false,
    .cDokumentu = "dokumentu środka trwałego",
    .cDokumentow = "dokumentów środków trwałych",
};

std::string FunkcjeSrodkowTrwalych::kluczDokumentu(const RowView& dokument, const Value& xRok,
                                                   const std::optional<std::string>& cPrefiks,
                                                   std::optional<int> nMiesiac, const std::optional<Decimal>& nNumer) {
    // The prefix stands before the whole key, so keys with the same prefix sort together; left
    // out, it adds nothing.
    return cPrefiks.value_or("") + NumerDokumentuSrodkaTrwalego.indeks(dokument, xRok, nMiesiac, nNumer);
}

bool FunkcjeSrodkowTrwalych::istniejaSrodkiTrwaleWPoprzednichLatach(std::optional<bool> lKomunikat) {
    // One of three facts is enough to clear the way: the setting, no assets in earlier years, or
    // the firm's mark that those of the last such year are liquidated.
    if (czyIgnorowacInneLata() || !oFirma().srodkiTrwaleWPoprzednichLatach ||
        oFirma().srodkiTrwaleWOstatnimRokuWystepowaniaZlikwidowane)
        return false;
    // The message appears unless the caller passes false; the answer is the same either way.
    if (lKomunikat.value_or(true))
        NIEPOWODZENIE(tylkoGdyNieMa(
            "w poprzednich latach. Przejdź do poprzednich lat i utwórz Bilans otwarcia na następny rok."));
    return true;
}

bool FunkcjeSrodkowTrwalych::istniejaSrodkiTrwaleWNastepnychLatach() {
    if (czyIgnorowacInneLata() || !oFirma().srodkiTrwaleWNastepnychLatach)
        return false;
    // Here the caller cannot silence the message: an answer of true always comes with it.
    NIEPOWODZENIE(tylkoGdyNieMa(
        "w kolejnych latach. Wycofaj naliczone odpisy amortyzacyjne aby skorzystać z tej funkcjonalności."));
    return true;
}

DokumentSprzedazySrodka FunkcjeSrodkowTrwalych::informacjeODokumencieSprzedazy(std::string_view cNrInwen,
                                                                               std::optional<int> nRok) {
    DokumentSprzedazySrodka sprzedaz;
    // All the asset's rows for the year are read, and each liquidation replaces the one before, so
    // the last one counts. Without any, the result stays as it was created.
    for (const RowView& dokument : wierszeSrodka("DOKUMENT", cNrInwen, lubRokKsiegowy(nRok)))
        if (dokument.text("DOKUMENT") == DokumentSrodka::likwidacja)
            sprzedaz = {dokument.text("KSEF_TYP"), dokument.text("KSEF_REF")};
    return sprzedaz;
}

}  // namespace vostrel
