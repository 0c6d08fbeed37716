#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "library/found_row.hpp"

// Marking the warehouse documents of a deleted entry as not posted. In a series of deletions, `lWieleDokumentow`,
// there is no notice and no window.
namespace vostrel::FunkcjeKsiegowe {

/// What the user is shown of a warehouse document.
struct OpisDokumentu {
    std::string cNumer;
    std::string cNazwaSkr;
    Date dDataFaktury;
    Date dDataDokumentu;
    Decimal nWartosc;

    static constexpr std::tuple asArray{&OpisDokumentu::cNumer, &OpisDokumentu::cNazwaSkr, &OpisDokumentu::dDataFaktury,
                                        &OpisDokumentu::dDataDokumentu, &OpisDokumentu::nWartosc};
};

/// A warehouse document of a deleted entry: where it was found, its header opened for the library, and what the
/// user is shown of it.
struct DokumentMagazynowyWpisu {
    ZnalezionyWiersz znaleziony;
    RowView naglowek;
    OpisDokumentu opis;
};

/// Marks one document or more once the user agrees. Several are listed in a window, which this does not wait for;
/// they are opened again when the user chooses.
void potwierdzZmianeStanuZaksiegowaniaDokumentuMagazynowego(const std::vector<DokumentMagazynowyWpisu>& aDokumenty,
                                                            bool lWieleDokumentow);

/// Marks those that are posted, and reports how many documents were listed.
void oznaczDokumentMagazynowyJakoNiezaksiegowany(const std::vector<ZnalezionyWiersz>& aDokumenty,
                                                 std::optional<bool> lWieleDokumentow = {});

}  // namespace vostrel::FunkcjeKsiegowe
