#include "accounting/entry_lookup.hpp"

#include "library/defaults.hpp"
#include "library/document_keys.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

Query wpisyDokumentu(const KluczRozrachunku& klucz, const std::string& cTabela) {
    if (!klucz.dData.empty())
        return klucz.wpisy(cTabela);
    return XQL("FROM " + cTabela + " WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3}", klucz.nRok, klucz.cNazwaSkr,
               klucz.cNumerDok);
}

}  // namespace

Query XQLDOKUMENTKSIEGOWY(int nRok, std::string_view cNazwaSkr, std::string_view cNumerDok, Date dData) {
    const KluczRozrachunku klucz{std::string(cNazwaSkr), std::string(cNumerDok), dData, nRok};
    if (Query zaksiegowane = wpisyDokumentu(klucz, "DZIENNIK"))
        return zaksiegowane;
    return wpisyDokumentu(klucz, "WPISY");
}

std::optional<ZnalezionyWiersz> znajdzWpisWgUID(std::string_view cTabela, std::optional<int> nRok,
                                                std::string_view cUID) {
    const std::string cNazwa = asTableName(cTabela);
    const int nRokWpisu = lubRokKsiegowy(nRok);
    // A blank identifier is no entry's: it would name the first row that another program wrote without one. A year
    // that the firm lacks has no entries, though the database may hold rows of it.
    if (isBlank(cUID) || !hasYearFolder(nRokWpisu))
        return std::nullopt;
    if (const Query wpis = XQL("FROM " + cNazwa + " WHERE ROK={1} AND UID={2}", nRokWpisu, cUID))
        return ZnalezionyWiersz{yearFolder(nRokWpisu) + cNazwa, wpis->recordNumber()};
    return std::nullopt;
}

}  // namespace vostrel
