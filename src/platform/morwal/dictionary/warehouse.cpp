/*
 * Declares the tables of warehouse documents, orders, offers, templates, goods and price lists.
 * Documents, orders and offers each have a table of headers and a table of lines, built from
 * header() and line() and tied by documentKey(), while `SZABLONF` and `SZABLONT` are tied by
 * `NAZWA_SZ`. goodsKey() links lines, goods and price lists in the same way. A field added to one
 * of these groups therefore reaches several tables at once.
 */
#include "platform/morwal/dictionary/areas.hpp"
#include "platform/morwal/dictionary/common_fields.hpp"

namespace vostrel::tables {
namespace {

Fields warehouseCode() {
    return text("MAGAZYN", 3);
}

Fields goodsKey() {
    return {warehouseCode(), text("INDEX", 30)};
}

Fields vatRateKey(std::string_view name = "STAWKAVAT") {
    return whole(name, 2);
}

Fields gtuCode() {
    return whole("GTU", 2);
}

// The first price has no number, so the series starts at 2: `CENA`, `CENA2`, `CENA3`, `CENA4`.
Fields priceLevels() {
    return {price("CENA"), series(price, "CENA#", 2, 4)};
}

/// What goods take from their warehouse when they have none of their own.
Fields postingDefaults() {
    return {text("SCHEMATKS", 30), percent("STAWKAR")};
}

Fields templateName() {
    return text("NAZWA_SZ", 25);
}

/// What documents, orders and offers have in common.
Fields header() {
    return {documentKey(), date("DATA_DOK"), contractorCopy(), logical("CENA_BRT"), transactionType()};
}

Fields line() {
    return {goodsKey(), quantity("ILOSC"), price("CENA"), percent("RABAT"), vatRateKey()};
}

TableDefinition documents() {
    const Fields invoice{documentNumber("FAKTURA"), date("DATA_FAKT"),
                         text("FAKTURAT", 100),     vatRegister(),
                         eInvoiceReference(),       each(logical, {"FAKTURA_DN", "FAKTURA_MP", "LFAKT", "LFAKT_SF"})};
    const Fields receipt{documentNumber("PARAGON"), date("DATA_PARA"), each(logical, {"LPARA", "LFISK"})};
    // A document key holds within one year only, so `KROK` stands beside `KSYMBOL`, `KMIESIAC` and
    // `KNUMER` to reach a corrected document of another year.
    const Fields correction{year("KROK"), documentKey("K"), memo("POWOD_K")};
    // `WARTOSC_F` marks a row as a warehouse document, which is why the accounting entries go
    // without it.
    const Fields settlement{currencyWithRate(), each(amount, {"WARTOSC_D", "WARTOSC_F", "WARTOSC_Z"}),
                            paymentForm("ZAPLATA"), date("TERMIN")};
    return perYear("OBROTYD",
                   {header(), uid(), invoice, receipt, correction, settlement, postingState(), representative(),
                    each(logical, {"ZREALIZ", "ZALACZNIK"}), memo("OPIS")},
                   {byDocumentKey(), by({"KROK", "KSYMBOL", "KMIESIAC", "KNUMER"}), by({"FAKTURA"}), by({"UID"}),
                    by({"KSEF_REF"}), order(10, {"NAZWA_SKR"})});
}

// `DATA_DOK` repeats the header's date because order 2 sorts the lines of one `MAGAZYN` and
// `INDEX` by it, and then by `ID`.
TableDefinition documentLines() {
    // The `_RZ` names let one row hold the values before a correction beside those after it.
    const Fields beforeCorrection{quantity("ILOSC_RZ"), price("CENA_RZ"), percent("RABAT_RZ"), vatRateKey("STAWKA_RZ"),
                                  each(memo, {"OPIS_RZ", "NAZWA_RZ", "SWW_RZ"})};
    // Files have ID too: it orders the lines of one day.
    return perYear("OBROTYT",
                   {whole("ID", 10), documentKey(), date("DATA_DOK"), line(), price("CENA_ZAK"), gtuCode(),
                    each(memo, {"OPIS", "NAZWA", "SWW"}), beforeCorrection},
                   {byDocumentKey(), order(2, {"MAGAZYN", "INDEX"}, {"DATA_DOK", "ID"})});
}

TableDefinition goods() {
    return shared("TOWAR",
                  {goodsKey(), text("NAZWA", 200), text("JM", 20), text("EAN13", 20), logical("TOWAR"),
                   each(quantity, {"STAN", "REZERWA"}), priceLevels(), price("CENA_ZAK"), vatRateKey(), gtuCode(),
                   postingDefaults(), each(logical, {"SYNC_STAN", "SYNC_CENA", "SYNC_CENA2"})},
                  {by({"MAGAZYN", "INDEX"}), by({"INDEX"}), by({"EAN13"}), by({"NAZWA"})});
}

// A function of the name alone, so that series() can take it; `TYP` to `TYP4` stand beside the
// prices `CENA` to `CENA4`.
Fields priceKind(std::string_view name) {
    return text(name, 1);
}

TableDefinition priceLists() {
    // One key leads with the price group and the other with the contractor, so goods can be looked
    // up for either.
    return shared(
        "CENNIK",
        {priceGroup(), contractor(), goodsKey(), priceLevels(), priceKind("TYP"), series(priceKind, "TYP#", 2, 4)},
        {by({"GRUPA_K", "MAGAZYN", "INDEX"}), by({"NAZWA_SKR", "MAGAZYN", "INDEX"})});
}

}  // namespace

std::vector<TableDefinition> warehouse() {
    return {
        documents(),
        documentLines(),
        perYear("ZAMOWD", header(), {byDocumentKey(), by({"NAZWA_SKR"})}),
        perYear("ZAMOWT", {documentKey(), line(), memo("OPIS")}, {byDocumentKey()}),
        perYear("OFERTAD", header(), {byDocumentKey(), by({"NAZWA_SKR"})}),
        perYear("OFERTAT", {documentKey(), line()}, {byDocumentKey()}),
        shared("SZABLONF", {templateName(), logical("CENA_BRT")}, {by({"NAZWA_SZ"})}),
        shared("SZABLONT", {templateName(), line()}, {by({"NAZWA_SZ"})}),
        goods(),
        shared("MAGAZYN", {warehouseCode(), text("OPIS", 100), whole("TYP", 2), postingDefaults()}, {by({"MAGAZYN"})}),
        priceLists(),
        shared("PRZEDHAN", {representative(), personName()}, {by({"PRZED_HAND"})}),
    };
}

}  // namespace vostrel::tables
