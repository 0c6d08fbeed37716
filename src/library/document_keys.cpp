/*
 * Makes document keys from rows and turns them into queries on a table that the caller names.
 * Table and field names are joined into the query's text, while the key's values are passed as
 * numbered parameters.
 */
#include "library/document_keys.hpp"

#include "library/defaults.hpp"

namespace vostrel {
namespace {

// The parameters follow the condition, not the struct: the year is {1} here but the last field of
// the key.
Query wierszeRozrachunku(const KluczRozrachunku& klucz, std::string_view cTabela, std::string_view cPoleDaty) {
    return XQL("FROM " + std::string(cTabela) + " WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND " +
                   std::string(cPoleDaty) + "={4}",
               klucz.nRok, klucz.cNazwaSkr, klucz.cNumerDok, klucz.dData);
}

}  // namespace

KluczMagazynowy KluczMagazynowy::zWiersza(const RowView& wiersz) {
    return {wiersz.integer("ROK"), wiersz.text("SYMBOL"), wiersz.integer("MIESIAC"), wiersz.integer("NUMER")};
}

KluczMagazynowy KluczMagazynowy::korygowanyPrzez(const RowView& naglowek) {
    return {naglowek.integer("KROK"), naglowek.text("KSYMBOL"), naglowek.integer("KMIESIAC"),
            naglowek.integer("KNUMER")};
}

Query KluczMagazynowy::wiersze(std::string_view cTabela) const {
    return XQL("FROM " + std::string(cTabela) + " WHERE ROK={1} AND SYMBOL={2} AND MIESIAC={3} AND NUMER={4}", nRok,
               cSymbol, nMiesiac, nNumer);
}

KluczMagazynowy NiepelnyKluczMagazynowy::uzupelniony(const RowView& wiersz) const {
    // Each part is chosen separately: with only the year given, the symbol, month and number come
    // from the row.
    return {lubPole(nRok, wiersz, "ROK"), lubPole(cSymbol, wiersz, "SYMBOL"), lubPole(nMiesiac, wiersz, "MIESIAC"),
            lubPole(nNumer, wiersz, "NUMER")};
}

Query KluczRozrachunku::wpisy(std::string_view cTabela) const {
    return wierszeRozrachunku(*this, cTabela, "DATA");
}

Query KluczRozrachunku::powiazane(std::string_view cTabela) const {
    // Referring rows are matched by `DATA_DOK`, the document's own entries by `DATA`.
    return wierszeRozrachunku(*this, cTabela, "DATA_DOK");
}

}  // namespace vostrel
