/*
 * Reduces a document number to a key for comparison by dropping its prefix, letter case and
 * punctuation.
 */
#include "accounting/document_number.hpp"

#include "library/search_keys.hpp"
#include "platform/morwal/texts.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

std::string_view bezPrzedrostka(std::string_view cNumer) {
    for (const std::string_view cPrzedrostek : {"WN ", "FV ", "FS "})
        if (cNumer.starts_with(cPrzedrostek))
            return cNumer.substr(cPrzedrostek.size());
    return cNumer;
}

}  // namespace

std::string NumerDokumentu::normalizuj(std::string_view cNumer) {
    // The prefixes are in upper case and end in a space, so they are cut after `upper` and before
    // the spaces are erased: "fv 12/a" leaves "12A", but "FV12" keeps its letters.
    std::string cKlucz(bezPrzedrostka(upper(cNumer)));
    std::erase_if(cKlucz, [](char cZnak) { return !isDigit(cZnak) && (cZnak < 'A' || cZnak > 'Z'); });
    return FILL(cKlucz, SzerokoscKlucza::numerDokumentu);
}

}  // namespace vostrel
