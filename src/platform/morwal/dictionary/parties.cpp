/*
 * Declares the contractors, the tables that refer to them and a few tables about the firm itself.
 * The contractor's row in `KLIENT` starts with contractorCopy(), the same group that party() and
 * `EKSPORT` take, so a copy has the names and widths of its source. The tables here that name a
 * contractor in `NAZWA_SKR` each have a key on it.
 */
#include "platform/morwal/dictionary/areas.hpp"
#include "platform/morwal/dictionary/common_fields.hpp"

namespace vostrel::tables {
namespace {

TableDefinition contractors() {
    // nameAndAddress() puts the prefix on the address fields but not on the name, so the name is
    // passed complete: `K_NAZWA` goes with `K_ADRES`, `K_KOD`, `K_MIASTO` and `K_KRAJ`.
    return shared("KLIENT",
                  {contractorCopy(), pesel(), text("ILN", 20), text("DLN", 20), logical("TP"), text("EMAIL", 100),
                   text("GRUPA_VAT", 25), text("DANE_ADR", 1), logical("KORESPOND"), nameAndAddress("K_NAZWA", "K_"),
                   nameAndAddress("O_NAZWA", "O_"), whole("PREF_CENA", 2), priceGroup(), representative()},
                  {by({"NAZWA_SKR"}), by({"NIP"}), by({"ILN"}), by({"EMAIL"})});
}

/// A further party to a contractor's documents.
Fields party() {
    return {whole("ROLA", 2), factor("UDZIAL"), contractorCopy()};
}

/// One of the host's own tables, which the rules visit only when a contractor is renamed.
TableDefinition namingContractor(std::string_view name, const Fields& fields = contractor()) {
    return shared(name, fields, {by({"NAZWA_SKR"})});
}

// series() takes a function of the name alone, so the width of 100 is fixed here; partners() uses
// it for `ZMIANA01` to `ZMIANA12`.
Fields shareChanges(std::string_view name) {
    return text(name, 100);
}

TableDefinition partners() {
    const Fields person{personName(), date("DATAURODZE"), taxNumber(), pesel()};
    const Fields address{text("ULICA", 65), text("NRDOMU", 10), text("NRLOKALU", 10), postcode("KOD"),
                         town("MIEJSCOWOS")};
    const Fields insurance{text("KOD_T_UB", 10),   personName("Z_"),   pesel("Z_PESEL"), whole("Z_RDOK", 1),
                           text("Z_DOKUMENT", 20), pesel("WSP_PESEL"), text("NRS", 40)};
    const Fields tax{text("URZADSKARB", 100),
                     text("MIKRO_R", 40),
                     whole("POD_OKRES", 2),
                     text("D1FORMA", 10),
                     text("D2FORMA", 10),
                     whole("PIT5L", 1),
                     each(logical, {"INWENT12", "ULGA_PEME", "ULGA_R4P", "ULGA_POW"})};
    return perYear("WSPOLNIK", {person, address, insurance, tax, series(shareChanges, "ZMIANA##", 1, 12)});
}

}  // namespace

std::vector<TableDefinition> parties() {
    // `KLIENTP` names its first contractor `NAZWA_SKRF`, because party() already brings a
    // `NAZWA_SKR` for the further one.
    return {
        contractors(),
        shared("KLIENTP", {contractor("NAZWA_SKRF"), party()}, {by({"NAZWA_SKRF"}), by({"NAZWA_SKR"})}),
        perYear("OBROTYP", {documentKey(), party()}, {by({"NAZWA_SKR"})}),
        namingContractor("ABON"),
        namingContractor("ABONH"),
        namingContractor("BANK"),
        namingContractor("KLIENTS"),
        namingContractor("EKSPORT", {contractorCopy(), town("MIEJSCOWOS")}),
        shared("KRAJ", {text("KRAJ", 2), text("ALPHA3", 3), text("NAZWA", 80), text("EN", 80)}),
        partners(),
        shared("POJAZD", whole("RODZAJ", 2)),
        perYear("FIRMA", {logical("RYCZALT"), documentNumber("FORMAT_FA"), whole("TYP_NUMER", 1)}),
    };
}

}  // namespace vostrel::tables
