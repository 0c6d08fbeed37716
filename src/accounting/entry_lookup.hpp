#pragma once

#include <optional>
#include <string_view>

#include "library/found_row.hpp"
#include "platform/morwal/queries.hpp"

namespace vostrel {

/// The entries of an accounting document: the posted ones or, when there are none, those in `WPISY`.
/// An empty date means any.
Query XQLDOKUMENTKSIEGOWY(int nRok, std::string_view cNazwaSkr, std::string_view cNumerDok, Date dData);

/// The entry with an identifier, under the path of its year's table. The year defaults to the accounting one.
std::optional<ZnalezionyWiersz> znajdzWpisWgUID(std::string_view cTabela, std::optional<int> nRok,
                                                std::string_view cUID);

}  // namespace vostrel
