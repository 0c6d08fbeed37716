/*
 * Declares the tables of payments and bank accounts, where perDocument() gives `ZAPLATK` and
 * `KASA` the fields and the key that tie a row to an accounting document.
 */
#include "platform/morwal/dictionary/areas.hpp"
#include "platform/morwal/dictionary/common_fields.hpp"

namespace vostrel::tables {
namespace {

/// A table whose rows belong to accounting documents.
TableDefinition perDocument(std::string_view name, const Fields& fields = {}) {
    // An empty `fields` adds nothing, so `KASA` has just `ROK`, `NAZWA_SKR`, `NUMER_DOK` and
    // `DATA_DOK`.
    return perYear(name, {contractor(), documentNumber(), date("DATA_DOK"), fields},
                   {by({"NAZWA_SKR", "NUMER_DOK", "DATA_DOK"})});
}

TableDefinition bankAccounts() {
    // `KONTO` is text here, unlike the numeric `KONTO` of the accounting tables.
    return shared("KONTAB",
                  {text("KONTO", 45), currency(), text("BANK", 100), text("SWIFT", 11),
                   each(logical, {"DOMWALUTA", "DRUKWAL", "DRUKZAW"})},
                  {by({"KONTO"})});
}

}  // namespace

std::vector<TableDefinition> settlements() {
    return {
        perDocument("ZAPLATK", {date("DATA"), amount("KWOTA"), currencyWithRate(), paymentForm("FORMA_P")}),
        perDocument("KASA"),
        shared("FZAPLATY", {paymentForm("NAZWA"), whole("METODA", 1), whole("TERMIN", 4)}, {by({"NAZWA"})}),
        bankAccounts(),
    };
}

}  // namespace vostrel::tables
