#include "accounting/field_accessors.hpp"

namespace vostrel {
namespace {

/// Which of the two fields answers.
std::string_view poleVATLubDokumentu(std::string_view cPoleVAT, std::string_view cPoleDokumentu) {
    const Row wiersz = currentRow();
    return wiersz.empty(cPoleVAT) && !wiersz.empty(cPoleDokumentu) ? cPoleDokumentu : cPoleVAT;
}

}  // namespace

Decimal Pole::KURSV() {
    return currentRow().number(poleVATLubDokumentu("KURSV", "KURS"));
}

std::string Pole::TABELAV() {
    return currentRow().text(poleVATLubDokumentu("TABELAV", "TABELA"));
}

Date Pole::TABELA_DV() {
    return currentRow().date(poleVATLubDokumentu("TABELA_DV", "TABELA_D"));
}

}  // namespace vostrel
