#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/object.hpp"
#include "platform/runtime/work_areas.hpp"

namespace vostrel {

/// Whether an entry repeats a document that was entered before. The firm's `DUPL_` settings say what is compared.
class SprawdzDuplikat final : public Object {
public:
    std::string_view className() const override { return "SprawdzDuplikat"; }

    static Array identyfikatorDuplikatu(const Value& nRok, const Value& cTabela, const Value& nRekord,
                                        const Value& cUID);

    void init() { *this = {}; }
    /// Takes an entry as the examined one. The arguments say where it lives: left out, in the current year's
    /// `DZIENNIK` under its own record number.
    void uzpelnijZDB(const RowView& wpis, std::optional<int> nRokWpisu, std::optional<std::string_view> cTabelaWpisu,
                     std::optional<int> nRekordWpisu);
    /// Searches the posted and the entered entries of the year and the year before. Answers `aPowtorzony`.
    Array sprawdz();

    // The examined entry. What is NIL is compared as empty.
    int nRok = RokKsiegowy();
    std::string cTabela;
    int nRekord = 0;  ///< 0 when it is not known
    std::string cUID;
    std::optional<std::string> cNumerDokumentu;
    std::optional<Date> dDataDokumentu;
    std::optional<std::string> cKontrahent;
    std::optional<std::string> cKontrahentNazwaPelna;
    std::optional<std::string> cNIP;
    std::optional<std::string> cNIPKod;
    std::optional<Decimal> nRazem;

    Array aPowtorzony;  ///< descriptions of at most ten duplicates, then "i więcej..."
    Array aDuplikaty;   ///< once one is found: the identifier of the examined entry, then theirs

private:
    struct Porownywane;

    /// Each is false when the list is full, which ends the search.
    bool sprawdzWRokuITabeli(int nRokSzukany, const std::string& cTabelaSzukana);
    bool dodajPowtorzony(int nRokWpisu, const std::string& cTabelaWpisu, const RowView& wpis);

    OpenArea kandydaci(int nRokSzukany, const std::string& cTabelaSzukana, const Porownywane& porownywane) const;
    bool tenSamDokument(const RowView& wpis, const Porownywane& porownywane) const;
    bool tenSamNumer(const RowView& wpis, bool lDoslownie) const;
    bool tenSamPodatnik(const RowView& wpis, bool lNazwaPelnaBezNIP) const;
};

}  // namespace vostrel
