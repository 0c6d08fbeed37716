#include "platform/morwal/dictionary/areas.hpp"
#include "platform/morwal/dictionary/common_fields.hpp"

namespace vostrel::tables {
namespace {

TableDefinition vatPeriods() {
    Fields fields{date("DATA"), logical("OKRES_P")};
    for (const std::string slot : {"PTU_A", "PTU_B", "PTU_C", "PTU_D", "PTU_E"})
        fields += {percent(slot), text(slot + "_N", 30)};
    return shared("STVAT", fields);
}

TableDefinition taxYears() {
    const Fields scale{whole("ILOSC_PR", 1), series(percent, "STAWKA#", 1, 4), series(amount, "PROG_POD#", 1, 3),
                       series(amount, "PROG_RUP#", 1, 4), each(amount, {"ULGA_POD", "KW_ZM_POD"})};
    const Fields flatRates{series(percent, "STAWKAR#", 1, 9), series(amount, "SUMAR#", 1, 9)};
    return shared("ROK", {year("ROK_KS"), scale, flatRates}, {by({"ROK_KS"})});
}

}  // namespace

std::vector<TableDefinition> rates() {
    return {
        shared("WALUTA", {currency(), whole("PRZELICZ", 7)}, {by({"WALUTA"})}),
        shared("KURS", {currency(), publishedRate("KURS"), date("DATA"), rateTable("TABELA")},
               {by({"WALUTA", "DATA"})}),
        vatPeriods(),
        taxYears(),
    };
}

std::vector<std::vector<FieldValue>> statutoryTaxScales() {
    // The scale in force since 2022, carried forward until the law changes: 12% and 32% above 120,000, with a
    // tax-free 30,000. 2022 began at 17%; the rules of that year cut it to 12% from July and for the year's tax,
    // so its row holds the 17% with which it began, and the reducing amount of the year's tax.
    constexpr int firstYear = 2022;
    constexpr int lastYear = 2030;
    constexpr int twoBands = -1;

    std::vector<std::vector<FieldValue>> rows;
    for (int taxYear = firstYear; taxYear <= lastYear; ++taxYear)
        rows.push_back({{"ROK_KS", taxYear},
                        {"ILOSC_PR", twoBands},
                        {"STAWKA1", taxYear == firstYear ? 17 : 12},
                        {"PROG_POD1", 120'000},
                        {"STAWKA2", 32},
                        {"ULGA_POD", 30'000},
                        {"KW_ZM_POD", 3'600}});
    return rows;
}

}  // namespace vostrel::tables
