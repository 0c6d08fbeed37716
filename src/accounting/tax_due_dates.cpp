/*
 * Picks the day by the kind of form, then moves it to the next month and to a working day.
 */
#include "accounting/tax_due_dates.hpp"

#include "platform/morwal/dates.hpp"

namespace vostrel::FunkcjeKsiegowe {

Date terminPodatku(std::string_view cDeklaracja, int nRok, int nMiesiac) {
    constexpr int nDzienVAT = 25;
    constexpr int nDzienPozostalych = 20;
    // The prefix is case-sensitive: "VAT-7" gives 25, "PIT-5" gives 20.
    const int nDzien = cDeklaracja.starts_with("VAT") ? nDzienVAT : nDzienPozostalych;
    return DZIENROBOCZY(NTYDZIENNASTEPNEGOMIESIACA(nRok, nMiesiac, nDzien));
}

}  // namespace vostrel::FunkcjeKsiegowe
