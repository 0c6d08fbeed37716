/*
 * Publishes the fixed-asset functions as methods of named classes. Nothing is calculated here: the
 * entries either bind a function directly or fill in an argument from the current record first.
 * The functions themselves stay free of that dependency and can be called from C++ with any row.
 */
#include "fixedassets/asset_documents.hpp"
#include "fixedassets/asset_values.hpp"
#include "fixedassets/depreciation_end.hpp"
#include "fixedassets/register.hpp"
#include "fixedassets/write_off.hpp"
#include "fixedassets/write_off_sums.hpp"
#include "library/defaults.hpp"
#include "library/publishing.hpp"

namespace vostrel {

VOSTREL_CLASS(FUNKCJEAMORTYZACJI, "FunkcjeAmortyzacji", c) {
    using namespace FunkcjeAmortyzacji;
    // The quoted name is the one a method is published under, so a C++ function can be renamed
    // without changing it.
    c.method("tabela", tabela);
    c.method("SlownyMiesiacAmortyzacji", SlownyMiesiacAmortyzacji);
    c.method("NumerycznyMiesiacAmortyzacji", NumerycznyMiesiacAmortyzacji);
    c.method("NastepnyNumerycznyMiesiacAmortyzacji", NastepnyNumerycznyMiesiacAmortyzacji);
    c.method("limitDeMinimis", limitDeMinimis);
    c.method("CzyFirmaZawieszona", CzyFirmaZawieszona);
    // The functions wrapped like this take a row of type `RowView` as their first parameter, which
    // the wrapper supplies from the current record.
    c.method("liczbaMiesiecy", naBiezacymRekordzie(liczbaMiesiecy));
    // The C++ function needs a code and looks nothing up, so the default is put in here: an
    // omitted code is replaced by the field `CZEST_O` of the current row.
    c.method("CzestotliwoscOdpisu", [](std::optional<std::string_view> cKod) {
        return CzestotliwoscOdpisu(lubPole(cKod, currentRow(), "CZEST_O"));
    });

    c.method("przelicz", naBiezacymRekordzie(przelicz));
    c.method("dataZakonczeniaAmortyzacji", naBiezacymRekordzie(dataZakonczeniaAmortyzacji));

    // The value functions are bound unwrapped: the inventory number, starting value and purchase
    // date all come from the caller, not from the current record.
    c.method("WartoscPoczatkowaPelna", WartoscPoczatkowaPelna);
    c.method("WartoscPoczatkowaRozliczona", WartoscPoczatkowaRozliczona);
    c.method("WartoscPoczatkowa", WartoscPoczatkowa);
    c.method("WartoscInwentarzowaRozliczona", WartoscInwentarzowaRozliczona);
    c.method("WartoscInwentarzowa", WartoscInwentarzowa);
    c.method("WartoscInwentarzowaSrodkaTrwalego", WartoscInwentarzowaSrodkaTrwalego);

    c.method("OstatniMiesiacAmortyzacji", OstatniMiesiacAmortyzacji);
    c.method("BylaAmortyzacja", BylaAmortyzacja);
    c.method("BylaAmortyzacjaDlaSrodka", BylaAmortyzacjaDlaSrodka);
    c.method("WartoscOdpisowAmortyzacyjnychWRoku", WartoscOdpisowAmortyzacyjnychWRoku);
    c.method("WartoscOdpisowAmortyzacyjnychDoRokuWlacznie", WartoscOdpisowAmortyzacyjnychDoRokuWlacznie);
}

VOSTREL_CLASS(FUNKCJESRODKOWTRWALYCH, "FunkcjeSrodkowTrwalych", c) {
    using namespace FunkcjeSrodkowTrwalych;
    c.method("kluczDokumentu", naBiezacymRekordzie(kluczDokumentu));
    c.method("istniejaSrodkiTrwaleWPoprzednichLatach", istniejaSrodkiTrwaleWPoprzednichLatach);
    c.method("istniejaSrodkiTrwaleWNastepnychLatach", istniejaSrodkiTrwaleWNastepnychLatach);
    c.method("informacjeODokumencieSprzedazy", informacjeODokumencieSprzedazy);
}

VOSTREL_CLASS(NUMERDOKUMENTUSRODKATRWALEGO, "NumerDokumentuSrodkaTrwalego", c) {
    // This class stands for a single numbering object, not a set of functions, so the object adds
    // its own methods.
    NumerDokumentuSrodkaTrwalego.publish(c);
}

}  // namespace vostrel
