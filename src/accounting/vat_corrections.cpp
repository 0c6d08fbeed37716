/*
 * Compares the delivery date with the VAT month and year stored in the row, by month or by
 * quarter. The other functions give the delivery's own period, which is the one to correct.
 */
#include "accounting/vat_corrections.hpp"

#include "accounting/quarter.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

using RozliczenieKwartalne::Kwartal;

Date dataDostawy(const RowView& wpis) {
    return wpis.date("DATA_DOST");
}

int miesiacVAT(const RowView& wpis) {
    return wpis.integer("MIES_VAT_D");
}

bool dostawaWInnymRoku(const RowView& wpis) {
    return dataDostawy(wpis).year() != wpis.integer("ROK_VAT_D");
}

}  // namespace

bool korektaVIIDO(const RowView& wpis) {
    // The year is compared too: a delivery in January 2023 entered for January 2024 has equal
    // months but needs the correction.
    return korektaVIIDOmiesiac(wpis) != miesiacVAT(wpis) || dostawaWInnymRoku(wpis);
}

int korektaVIIDOrok(const RowView& wpis) {
    return dataDostawy(wpis).year();
}

int korektaVIIDOmiesiac(const RowView& wpis) {
    return dataDostawy(wpis).month();
}

bool korektaVIUDO(const RowView& wpis) {
    // Both months are turned into quarters first, so a delivery in April entered for June of that
    // year needs none here, though it does by months.
    return korektaVIUDOkwartal(wpis) != Kwartal(miesiacVAT(wpis)) || dostawaWInnymRoku(wpis);
}

int korektaVIUDOrok(const RowView& wpis) {
    return dataDostawy(wpis).year();
}

int korektaVIUDOkwartal(const RowView& wpis) {
    return Kwartal(dataDostawy(wpis).month());
}

}  // namespace vostrel::FunkcjeKsiegowe
