/*
 * Looks for entries that repeat an examined one, whose details stand in the object's public fields
 * and must be set before `sprawdz` runs. The search goes table by table: a query fetches
 * candidates by one of the comparisons switched on, and `tenSamDokument` then puts each row to all
 * of them. Matches gather in two lists, descriptions for the user and identifiers for the program.
 * A full list of descriptions stops the whole search through the false that the private methods
 * hand back.
 */
#include "accounting/duplicate_check.hpp"

#include "accounting/document_number.hpp"
#include "library/defaults.hpp"
#include "library/rounding.hpp"
#include "parties/nip.hpp"
#include "platform/application/firm_settings.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/diagnostics.hpp"

namespace vostrel {
namespace {

constexpr std::size_t najwiecejOpisow = 10;

/// Every entry of a year. A firm that keeps its tables in SQL has no file to scan, and a check that looked
/// nowhere would report no duplicates; so there the rows come from a query. False when the year has none.
OpenArea wpisyRoku(int nRok, const std::string& cTabela) {
    if (XDLISSQLTABLE(cTabela))
        return XQL("FROM " + cTabela + " WHERE ROK={1}", nRok);
    const std::string cSciezka = yearFolder(nRok) + cTabela;
    // A year without a file for this table is traced and yields no rows, so the search goes on
    // with the next table.
    if (!pathExists(cSciezka + ".dbf")) {
        Diagnostyka::trace("Nie istnieje " + cSciezka + ".dbf");
        return {};
    }
    return OTWORZZBIOR(cSciezka);
}

std::string nipZKodem(const RowView& wpis) {
    return wpis.trimmed("NIP_KOD") + wpis.trimmed("NIP");
}

// The year is named only when it is not the accounting year: in 2024, a duplicate from 2023 ends
// with "(zaksięgowany w roku 2023)".
std::string opisWpisu(const RowView& wpis, int nRok) {
    const std::string cRok = nRok == RokKsiegowy() ? "" : " (zaksięgowany w roku " + STRTRIM(nRok) + ")";
    return wpis.trimmed("NUMER_DOK") + " dla " + wpis.trimmed("NAZWA_SKR") + " " + nipZKodem(wpis) + " z dnia " +
           wpis.date("DATA").toString() + " na kwotę " + STRTRIM(wpis.number("BRUTTO"), {}, 2) + cRok;
}

// A missing examined value counts as empty, so it matches a row whose field is blank.
bool tenSamTekst(const RowView& wpis, std::string_view cPole, const std::optional<std::string>& cBadany) {
    return wpis.trimmed(cPole) == trim(cBadany.value_or(""));
}

}  // namespace

/// What is compared. Two of the settings switch a comparison off, the others switch one on.
struct SprawdzDuplikat::Porownywane {
    // With none of the settings filled in, the number, by its normalised key, and the short name
    // are what is compared.
    bool lNumer = oUstawieniaFirmy()["DUPL_NUM"].empty();
    // Matters only while `lNumer` is on, just as `lNazwaPelnaBezNIP` matters only with `lNIP`.
    bool lNumerDoslownie = !oUstawieniaFirmy()["DUPL_NUMD"].empty();
    bool lNazwaSkrocona = oUstawieniaFirmy()["DUPL_SKR"].empty();
    bool lNIP = !oUstawieniaFirmy()["DUPL_NIP"].empty();
    bool lNazwaPelnaBezNIP = !oUstawieniaFirmy()["DUPL_PNPN"].empty();
    bool lData = !oUstawieniaFirmy()["DUPL_DD"].empty();
    bool lKwota = !oUstawieniaFirmy()["DUPL_WA"].empty();
};

Array SprawdzDuplikat::identyfikatorDuplikatu(const Value& nRok, const Value& cTabela, const Value& nRekord,
                                              const Value& cUID) {
    return {nRok, cTabela, nRekord, cUID};
}

void SprawdzDuplikat::uzpelnijZDB(const RowView& wpis, std::optional<int> nRokWpisu,
                                  std::optional<std::string_view> cTabelaWpisu, std::optional<int> nRekordWpisu) {
    nRok = lubRokKsiegowy(nRokWpisu);
    cTabela = cTabelaWpisu.value_or("DZIENNIK");
    nRekord = nRekordWpisu.value_or(wpis.recordNumber());
    cUID = wpis.text("UID");
    cNumerDokumentu = wpis.trimmed("NUMER_DOK");
    dDataDokumentu = wpis.date("DATA");
    cKontrahent = wpis.trimmed("NAZWA_SKR");
    cKontrahentNazwaPelna = wpis.trimmed("NAZWA_PEL");
    cNIP = wpis.trimmed("NIP");
    cNIPKod = wpis.trimmed("NIP_KOD");
    nRazem = wpis.number("BRUTTO");
}

Array SprawdzDuplikat::sprawdz() {
    // Both lists start afresh, so the same object can examine one entry after another.
    aPowtorzony = Array();
    aDuplikaty = Array();
    // For 2024 the order is `DZIENNIK` and `WPISY` of 2024, then both of 2023, so the newer year's
    // duplicates are listed first.
    for (const int nRokSzukany : {nRok, nRok - 1})
        for (const char* cTabelaSzukana : {"DZIENNIK", "WPISY"})
            if (!sprawdzWRokuITabeli(nRokSzukany, cTabelaSzukana))
                return aPowtorzony;
    return aPowtorzony;
}

bool SprawdzDuplikat::sprawdzWRokuITabeli(int nRokSzukany, const std::string& cTabelaSzukana) {
    const Porownywane porownywane;
    // A record number identifies a row only within its table and year. All three must agree before
    // a row is passed over as the examined entry itself.
    const bool lTabelaBadanego = nRokSzukany == nRok && cTabelaSzukana == cTabela;
    for (const RowView& wpis : kandydaci(nRokSzukany, cTabelaSzukana, porownywane)) {
        const bool lBadany = lTabelaBadanego && wpis.recordNumber() == nRekord;
        if (!lBadany && tenSamDokument(wpis, porownywane) && !dodajPowtorzony(nRokSzukany, cTabelaSzukana, wpis))
            return false;
    }
    return true;
}

bool SprawdzDuplikat::dodajPowtorzony(int nRokWpisu, const std::string& cTabelaWpisu, const RowView& wpis) {
    // The examined entry goes in with the first match, so the list is either empty or holds at
    // least two identifiers.
    if (aDuplikaty.empty())
        aDuplikaty.add(identyfikatorDuplikatu(nRok, cTabela, nRekord, cUID));
    aDuplikaty.add(identyfikatorDuplikatu(nRokWpisu, cTabelaWpisu, wpis.recordNumber(), wpis.text("UID")));
    // The eleventh match finds ten descriptions, adds "i więcej..." in place of its own and ends
    // the search. Its identifier is already in `aDuplikaty`, which then holds twelve with the
    // examined entry's.
    const bool lJestMiejsce = aPowtorzony.size() < najwiecejOpisow;
    aPowtorzony.add(lJestMiejsce ? opisWpisu(wpis, nRokWpisu) : "i więcej...");
    return lJestMiejsce;
}

OpenArea SprawdzDuplikat::kandydaci(int nRokSzukany, const std::string& cTabelaSzukana,
                                    const Porownywane& porownywane) const {
    const std::string cWRoku = "FROM " + cTabelaSzukana + " WHERE ROK={1}";
    // A table that cannot be opened (its memo file gone, its header garbled) holds no candidates, whichever way
    // they are sought: the other tables are still searched.
    try {
        // The number is tried first, then the NIP; whatever else is switched on is left to
        // `tenSamDokument`.
        if (porownywane.lNumer)
            return XQL(cWRoku + " AND NUMER_DOK={2} IMPORTANT_SIGN", nRokSzukany, cNumerDokumentu.value_or(""));
        if (porownywane.lNIP)
            return XQL(cWRoku + " AND NIP_KOD={2} AND NIP={3}", nRokSzukany, cNIPKod.value_or(""), cNIP.value_or(""));
        // The date or the amount alone needs the whole year's rows. With neither, nothing is
        // fetched, which also keeps every row from passing as a duplicate when all comparisons are
        // off.
        return porownywane.lData || porownywane.lKwota ? wpisyRoku(nRokSzukany, cTabelaSzukana) : OpenArea();
    } catch (const RuntimeError& blad) {
        Diagnostyka::raportujBlad(blad);
        return {};
    }
}

// A comparison that is switched off passes, and those that are on must all hold.
bool SprawdzDuplikat::tenSamDokument(const RowView& wpis, const Porownywane& porownywane) const {
    return (!porownywane.lNumer || tenSamNumer(wpis, porownywane.lNumerDoslownie)) &&
           (!porownywane.lNazwaSkrocona || tenSamTekst(wpis, "NAZWA_SKR", cKontrahent)) &&
           (!porownywane.lNIP || tenSamPodatnik(wpis, porownywane.lNazwaPelnaBezNIP)) &&
           (!porownywane.lData || wpis.date("DATA") == dDataDokumentu.value_or(Date())) &&
           (!porownywane.lKwota || doGroszy(wpis.number("BRUTTO")) == doGroszy(nRazem.value_or(0)));
}

bool SprawdzDuplikat::tenSamNumer(const RowView& wpis, bool lDoslownie) const {
    if (lDoslownie)
        return tenSamTekst(wpis, "NUMER_DOK", cNumerDokumentu);
    using NumerDokumentu::normalizuj;
    // "FV 12/2024" and "12-2024" both become "122024" and match here, where the literal comparison
    // would tell them apart.
    return normalizuj(wpis.text("NUMER_DOK")) == normalizuj(cNumerDokumentu.value_or(""));
}

bool SprawdzDuplikat::tenSamPodatnik(const RowView& wpis, bool lNazwaPelnaBezNIP) const {
    if (!NIP::tenSam(nipZKodem(wpis), cNIPKod.value_or("") + cNIP.value_or("")))
        return false;
    // The full name is demanded only when the row found has no NIP of its own; with one, the tax
    // number settles it.
    return !lNazwaPelnaBezNIP || !wpis.empty("NIP") || tenSamTekst(wpis, "NAZWA_PEL", cKontrahentNazwaPelna);
}

}  // namespace vostrel
