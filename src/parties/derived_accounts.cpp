/*
 * Works out account numbers from a NIP while letting a stored number take precedence: pobierz
 * falls back on generuj, and doZapisu blanks what generuj would give again.
 */
#include "parties/derived_accounts.hpp"

#include "library/defaults.hpp"
#include "parties/check_digits.hpp"
#include "parties/iban.hpp"
#include "parties/nip.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {

std::string RachunekZNip::generuj(std::string_view cNip) const {
    constexpr int nDlugoscRachunku = 26;
    const std::string cNumer = bezSeparatorow(cNip);
    if (length(cNumer) != NIP::nDlugosc)
        return "";
    // The leading 00 holds the place of the check digits that calculateCRC puts in. For
    // MikroRachunek 2 + 12 + 10 digits make 24, so two zeros are added at the end; for NRS 2 + 14
    // + 10 is already 26.
    return IBAN::calculateCRC(padRight("00" + std::string(cPrzedNip) + cNumer, nDlugoscRachunku, '0'));
}

std::string RachunekZNip::pobierz(const RowView& wiersz, std::optional<std::string_view> cZapisany,
                                  std::optional<std::string_view> cNip) const {
    const std::string cRachunek = lubPole(cZapisany, wiersz, cPole);
    return isBlank(cRachunek) ? generuj(lubPole(cNip, wiersz, "NIP")) : cRachunek;
}

std::string RachunekZNip::doZapisu(const RowView& wiersz, std::optional<std::string_view> cZapisany,
                                   std::optional<std::string_view> cNip) const {
    const std::string cRachunek = lubPole(cZapisany, wiersz, cPole);
    return cRachunek == generuj(lubPole(cNip, wiersz, "NIP")) ? "" : cRachunek;
}

}  // namespace vostrel
