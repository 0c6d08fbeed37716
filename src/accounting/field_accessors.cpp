#include "accounting/field_accessors.hpp"

namespace vostrel {
namespace {

/// Which of the two fields answers.
std::string_view poleVATLubDokumentu(const Row& wiersz, std::string_view cPoleVAT, std::string_view cPoleDokumentu) {
    return wiersz.empty(cPoleVAT) && !wiersz.empty(cPoleDokumentu) ? cPoleDokumentu : cPoleVAT;
}

}  // namespace

Decimal Pole::KURSV(const Row& wiersz) {
    return wiersz.number(poleVATLubDokumentu(wiersz, "KURSV", "KURS"));
}

std::string Pole::TABELAV(const Row& wiersz) {
    return wiersz.text(poleVATLubDokumentu(wiersz, "TABELAV", "TABELA"));
}

Date Pole::TABELA_DV(const Row& wiersz) {
    return wiersz.date(poleVATLubDokumentu(wiersz, "TABELA_DV", "TABELA_D"));
}

}  // namespace vostrel
