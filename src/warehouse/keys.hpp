#pragma once

#include <string>
#include <string_view>

#include "library/document_keys.hpp"

// The fixed-form texts by which the host seeks the rows of its tables.
namespace vostrel::FunkcjeMagazynu {

/// "2024FA  3   12".
std::string kluczDokumentu(const KluczMagazynowy& dokument);
/// The key under the base symbol: "WZ+" is indexed as "WZ ".
std::string indeksDokumentu(const KluczMagazynowy& dokument);

/// As the key of a document, but the symbol is not filled to three characters.
std::string kluczZamowienia(const KluczMagazynowy& zamowienie);
inline constexpr auto& kluczOferty = kluczZamowienia;

std::string kluczSzablonu(std::string_view cNazwa);

/// The warehouse code and the index, each filled to its width.
std::string kluczTowaru(std::string_view cMagazyn, std::string_view cIndeks);
inline constexpr auto& kluczProdukcji = kluczTowaru;
/// The key of a product followed by that of one of its components.
std::string kluczNormProdukcji(std::string_view cMagazynWyrobu, std::string_view cIndeksWyrobu,
                               std::string_view cMagazynSkladnika, std::string_view cIndeksSkladnika);

}  // namespace vostrel::FunkcjeMagazynu
