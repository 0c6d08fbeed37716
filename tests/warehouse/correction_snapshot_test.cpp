/*
 * Checks when the _RZ fields of a document's lines are filled with the price, quantity, discount
 * and VAT key that the lines hold. Each test adds lines, sends sprawdzDokumentKorygujacy and
 * compares those fields over the whole table. The document is passed as year, symbol, month and
 * number, or taken from the current line.
 */
#include <csignal>

#include "support/child_process.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

const Receiver warehouse("FunkcjeMagazynu");

class CorrectionSnapshot : public FirmTest {
protected:
    static Fields line(const char* symbol) {
        return {{"SYMBOL", symbol}, {"NUMER", 1}, {"CENA", 9.5_dec}, {"ILOSC", 2}, {"RABAT", 5}, {"STAWKAVAT", 22}};
    }
    static Value snapshots() { return rowsOf("OBROTYT", {"CENA_RZ", "ILOSC_RZ", "RABAT_RZ", "STAWKA_RZ"}); }

    const Value taken = Array{9.5_dec, 2, 5, 22};
    const Value none = Array{0, 0, 0, 0};
};
ON_BOTH_STORAGES(CorrectionSnapshot);

TEST_P(CorrectionSnapshot, IsTakenOfInvoicesAndBillsAlone) {
    for (const char* symbol : {"FA ", "RA ", "KFA", "WZ ", "PA "}) {
        addRow("OBROTYT", line(symbol));
        warehouse("sprawdzDokumentKorygujacy", 2024, symbol, 0, 1);
    }
    EXPECT_EQ(snapshots(), (Array{taken, taken, none, none, none}));
}

TEST_P(CorrectionSnapshot, FollowsTheLinesUntilTheInvoiceIsCorrected) {
    // This correction names invoice 1 of 2023, so it does not stop the snapshots of invoice 1 of
    // 2024.
    addRow("OBROTYD", {{"SYMBOL", "KFA"}, {"KROK", 2023}, {"KSYMBOL", "FA "}, {"KNUMER", 1}});
    addRow("OBROTYT", line("FA "));
    const RowView second = standOn("OBROTYT", line("FA "));
    const ExpectAreaKept kept;
    warehouse("sprawdzDokumentKorygujacy");
    second.set("RABAT", 10);
    warehouse("sprawdzDokumentKorygujacy");
    const Array followed{taken, Array{9.5_dec, 2, 10, 22}};
    EXPECT_EQ(snapshots(), followed);

    addRow("OBROTYD", {{"SYMBOL", "KFA"}, {"KROK", 2024}, {"KSYMBOL", "FA "}, {"KNUMER", 1}});
    // From here a header corrects the invoice of 2024, so the snapshot keeps 9.5 though the price
    // is now 1.
    second.set("CENA", 1);
    warehouse("sprawdzDokumentKorygujacy");
    EXPECT_EQ(snapshots(), followed);
}

TEST_P(CorrectionSnapshot, PassesOverALineThatAnotherWorkstationHolds) {
    const ChildProcess other([] {
        addRow("OBROTYT", line("FA "));
        addRow("OBROTYT", line("FA "));
        const Lock held = FORCERECLOCK(standOn("OBROTYT", 1));
        // The child stops inside the scope of the lock and so goes on holding it while the parent
        // works.
        std::raise(SIGSTOP);
    });
    other.awaitStop();

    warehouse("sprawdzDokumentKorygujacy", 2024, "FA ", 0, 1);
    EXPECT_EQ(snapshots(), (Array{none, taken}));
}

}  // namespace
}  // namespace vostrel
