/*
 * Reads the exchange rate, its table and that table's date through one shared choice of field
 * name, which each method passes to the row's reader for its own type.
 */
#include "accounting/field_accessors.hpp"

namespace vostrel {
namespace {

/// Which of the two fields answers.
std::string_view poleVATLubDokumentu(const RowView& wiersz, std::string_view cPoleVAT,
                                     std::string_view cPoleDokumentu) {
    // With both fields empty, the VAT field answers.
    return wiersz.empty(cPoleVAT) && !wiersz.empty(cPoleDokumentu) ? cPoleDokumentu : cPoleVAT;
}

}  // namespace

Decimal Pole::KURSV(const RowView& wiersz) {
    return wiersz.number(poleVATLubDokumentu(wiersz, "KURSV", "KURS"));
}

std::string Pole::TABELAV(const RowView& wiersz) {
    return wiersz.text(poleVATLubDokumentu(wiersz, "TABELAV", "TABELA"));
}

Date Pole::TABELA_DV(const RowView& wiersz) {
    return wiersz.date(poleVATLubDokumentu(wiersz, "TABELA_DV", "TABELA_D"));
}

}  // namespace vostrel
