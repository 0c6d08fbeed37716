/*
 * Declares the accounting tables, the widest being `WPISY` and `DZIENNIK`, which entries() builds
 * with one layout, so that a field added there reaches both. Small functions each give a group of
 * fields, and entries() strings them together in the order that the layout keeps. account() and
 * rentalKind() recur in the smaller tables, which keeps their widths equal.
 */
#include "platform/morwal/dictionary/areas.hpp"
#include "platform/morwal/dictionary/common_fields.hpp"

namespace vostrel::tables {
namespace {

// Nine digits and a sign, so 10 characters wide, in `KONTA`, `REGKS` and the entries alike.
Fields account() {
    return whole("KONTO", 9);
}

Fields rentalKind() {
    return whole("NAJEM_TYP", 2);
}

Fields identity() {
    return {documentNumber(),      date("DATA"),        uid(),
            whole("UID_SYNC", 10), eInvoiceReference(), each(logical, {"ZALACZNIK", "STORNO"})};
}

// `ROK_KS` with `MIES_KS` and `ROK_VAT_D` with `MIES_VAT_D` are separate pairs, so the two periods
// of one entry can differ.
Fields periods() {
    return {year("ROK_KS"),    month("MIES_KS"),    whole("DZIEN", 2),
            year("ROK_VAT_D"), month("MIES_VAT_D"), each(date, {"DATA_ZDAR", "DATA_SPRZ", "DATA_DOST", "DATA_OTRZ"})};
}

// The first series gives ten amounts, `K_7` to `K_16`, and the second gives each its `_WSP`
// partner, such as `K_7_WSP`.
Fields book() {
    return {whole("KSIEGA", 2),
            series(amount, "K_#", 7, 16),
            series(amount, "K_#_WSP", 7, 16),
            percent("BEZKUP_P"),
            account(),
            rentalKind()};
}

Fields vatAmounts() {
    return {each(amount, {"BRUTTO", "VAT"}),
            each(amount, {"NETTO22", "NETTO12", "NETTO07", "NETTO03", "NETTO0", "NETTOZWOL", "NETTO_NP"}),
            each(amount, {"VAT22", "VAT12", "VAT07", "VAT03"}),
            series(amount, "NETTO#", 81, 84),
            series(amount, "VAT#", 81, 84),
            each(amount, {"BEZODL", "VAT_NIEODA"})};
}

// The two-digit pattern names the marks `GTU_01` to `GTU_13`, with a zero before a single digit.
Fields vatMarks() {
    return {text("OZN_VAT", 20), series(logical, "GTU_##", 1, 13),
            each(logical, {"SW", "EE", "WSTO_EE", "IED", "TP", "TT_WNT", "TT_D", "MR_T", "MR_UZ", "I_42", "I_63",
                           "B_SPV", "B_SPV_DOST", "B_MPV_PROW"}),
            each(logical, {"ZLY_DLUG", "KAS_VAT", "KAS_PIT", "FAKTURA_MP"})};
}

Fields exchangeRates() {
    return {currencyWithRate(), each(exchangeRate, {"KURSV", "KURS_EUR"}), each(rateTable, {"TABELA", "TABELAV"}),
            each(date, {"TABELA_D", "TABELA_DV"})};
}

// No KWOTA and no WARTOSC_D: where a table has them, they are the settlement value even when blank.
// No WARTOSC_F either, which would make the row a warehouse document.
Fields settlement() {
    return {whole("ROZL_TYP", 1), each(amount, {"WARTOSC_R", "WARTOSC_Z"}), date("TERMIN_P"), paymentForm("FORMA_P"),
            whole("OPOZNIENIE", 4)};
}

// The contractor's name leads two keys: the first goes on to document number and date, the second
// stands alone because the host walks the table by it as order 2.
TableDefinition entries(std::string_view name) {
    return perYear(
        name,
        {identity(), contractorCopy(), pesel(), periods(), book(), vatRegister(), transactionType(), vatAmounts(),
         vatMarks(), exchangeRates(), settlement(), each(memo, {"UWAGI", "NOTATKI", "OPIS_KDBR"})},
        {by({"NAZWA_SKR", "NUMER_DOK", "DATA"}), order(2, {"NAZWA_SKR"}), by({"NUMER_DOK"}), byDigitsOf("NUMER_DOK"),
         by({"UID"}), by({"KSEF_REF"}), by({"NIP_KOD", "NIP"})});
}

}  // namespace

std::vector<TableDefinition> accounting() {
    return {
        entries("WPISY"),
        entries("DZIENNIK"),
        perYear("IMPORT", {uid(), eInvoiceReference()}, {by({"UID"}), by({"KSEF_REF"})}),
        perYear("DW", {month("MIESIAC"), whole("NUMER", 9), postingState()}, {by({"MIESIAC", "NUMER"})}),
        perYear("KONTA", {account(), text("NAZWA", 200), logical("STRUKTURA"), rentalKind(), logical("NAJEM_PRYW")},
                {by({"KONTO"})}),
        shared("EWID", {whole("NR_EWID", 5), text("OPIS", 100), logical("DOMYSLNA")}, {order(1, {"NR_EWID"})}),
        shared("REGKS", {symbol(), text("WARUNEK", 254), account(), whole("ROZRACH", 9), text("OPIS", 254)},
               {by({"SYMBOL"})}),
    };
}

}  // namespace vostrel::tables
