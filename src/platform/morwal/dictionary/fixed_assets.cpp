/*
 * Declares the yearly tables of fixed assets. `SRODKI`, `AMORTYZ` and `DOKUMENT` share the field
 * `NR_INWEN` from inventoryNumber(), and each has a key on it, so the rows about one asset can be
 * looked up in all three. perYear() puts `ROK` in front of each layout.
 */
#include "platform/morwal/dictionary/areas.hpp"
#include "platform/morwal/dictionary/common_fields.hpp"

namespace vostrel::tables {
namespace {

Fields inventoryNumber() {
    return text("NR_INWEN", 30);
}

TableDefinition assets() {
    const Fields method{whole("AMORTYZ", 1), percent("ST_AMORT"), factor("WSKAZNIK"), amount("MIES_OA"),
                        text("CZEST_O", 1),  logical("BRAK_AMO"), text("SEZON", 12),  logical("SEZONR")};
    const Fields dates{each(date, {"DATA_ZAK", "DATA_PRZ", "DATA_LIK", "DATA_OAM"}), text("MIES_NAMOR", 6)};
    const Fields values = each(amount, {"WART_POCZ", "UMORZENIE", "WART_INWEN"});
    const Fields oneOffs{each(logical, {"TRZY", "PIECDZIES", "STO", "PROPORCJA"}),
                         each(amount, {"WART_50", "WART_100"})};
    const Fields costShare{logical("KUP"), percent("KUP_PROC")};
    // Fields flattens the groups, so after `ROK` the layout runs from `NR_INWEN` to `KUP_PROC` in
    // the order of this list.
    return perYear("SRODKI", {inventoryNumber(), contractor(), method, dates, values, oneOffs, costShare},
                   {by({"NR_INWEN"}), by({"NAZWA_SKR"})});
}

TableDefinition writeOffs() {
    // The last row in the first order is one of the latest month.
    return perYear("AMORTYZ", {month("MSC_AMO"), inventoryNumber(), amount("WARTOSC")},
                   {order(1, {"MSC_AMO", "NR_INWEN"}), by({"NR_INWEN"})});
}

TableDefinition assetDocuments() {
    return perYear("DOKUMENT",
                   {inventoryNumber(), text("DOKUMENT", 2), date("DATA_DOK"), text("NUMER_DOK", 30),
                    each(amount, {"WARTOSC", "ZM_WINWEN", "ZM_WUMORZ", "ZM_WAMORT", "UMORZENIE"}), logical("ROZLICZ"),
                    eInvoiceReference()},
                   {by({"NR_INWEN"})});
}

}  // namespace

std::vector<TableDefinition> fixedAssets() {
    // `WSST` needs no braces, since a single field is already a Fields; it has no key.
    return {assets(), writeOffs(), assetDocuments(), perYear("WSST", amount("LIMITDM"))};
}

}  // namespace vostrel::tables
