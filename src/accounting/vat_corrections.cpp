#include "accounting/vat_corrections.hpp"

#include "accounting/quarter.hpp"
#include "platform/runtime/work_areas.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

using RozliczenieKwartalne::Kwartal;

Date dataDostawy() {
    return currentRow().date("DATA_DOST");
}

int miesiacVAT() {
    return currentRow().integer("MIES_VAT_D");
}

bool dostawaWInnymRoku() {
    return dataDostawy().year() != currentRow().integer("ROK_VAT_D");
}

}  // namespace

bool korektaVIIDO() {
    return korektaVIIDOmiesiac() != miesiacVAT() || dostawaWInnymRoku();
}

int korektaVIIDOrok() {
    return dataDostawy().year();
}

int korektaVIIDOmiesiac() {
    return dataDostawy().month();
}

bool korektaVIUDO() {
    return korektaVIUDOkwartal() != Kwartal(miesiacVAT()) || dostawaWInnymRoku();
}

int korektaVIUDOrok() {
    return dataDostawy().year();
}

int korektaVIUDOkwartal() {
    return Kwartal(dataDostawy().month());
}

}  // namespace vostrel::FunkcjeKsiegowe
