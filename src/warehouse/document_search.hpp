#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/found_row.hpp"

// A document and the entry that posts it are linked only by a number. No search answers a row twice.
namespace vostrel::FunkcjeMagazynu {

/// The documents that a number may name: as their invoice number, with or without a symbol in front, or as
/// their key, "WZ 7/03/2024". `cSymbole` are the accepted symbols joined with "|"; empty for any.
std::vector<ZnalezionyWiersz> wyszukajDokumentMagazynowy(std::string_view cNumer, std::string_view cSymbole = {});

/// The same as the host asks for it. In mode 1 each document is {"OBROTYD", year, symbol, month, number},
/// and a key reaches the files of other years too.
Value wyszukajDokumentMagazynowyWTrybie(std::string_view cNumer, std::optional<std::string_view> cSymbole,
                                        std::optional<int> nTryb);

/// The current year's entries with a number, of one date unless that is empty. When there are none, those with
/// an invoice symbol in front of it, unless `lBezPrefiksu`.
std::vector<ZnalezionyWiersz> wyszukajDokumentKsiegowy(std::string_view cNumer, std::optional<Date> dData,
                                                       std::optional<bool> lBezPrefiksu);

}  // namespace vostrel::FunkcjeMagazynu
