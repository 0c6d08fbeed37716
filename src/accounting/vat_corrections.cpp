#include "accounting/vat_corrections.hpp"

#include "accounting/quarter.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

using RozliczenieKwartalne::Kwartal;

Date dataDostawy(const Row& wpis) {
    return wpis.date("DATA_DOST");
}

int miesiacVAT(const Row& wpis) {
    return wpis.integer("MIES_VAT_D");
}

bool dostawaWInnymRoku(const Row& wpis) {
    return dataDostawy(wpis).year() != wpis.integer("ROK_VAT_D");
}

}  // namespace

bool korektaVIIDO(const Row& wpis) {
    return korektaVIIDOmiesiac(wpis) != miesiacVAT(wpis) || dostawaWInnymRoku(wpis);
}

int korektaVIIDOrok(const Row& wpis) {
    return dataDostawy(wpis).year();
}

int korektaVIIDOmiesiac(const Row& wpis) {
    return dataDostawy(wpis).month();
}

bool korektaVIUDO(const Row& wpis) {
    return korektaVIUDOkwartal(wpis) != Kwartal(miesiacVAT(wpis)) || dostawaWInnymRoku(wpis);
}

int korektaVIUDOrok(const Row& wpis) {
    return dataDostawy(wpis).year();
}

int korektaVIUDOkwartal(const Row& wpis) {
    return Kwartal(dataDostawy(wpis).month());
}

}  // namespace vostrel::FunkcjeKsiegowe
