/*
 * Asks `KontoKsiegowe` about accounts stored in KONTA, a table with separate rows for each year.
 * An account number may be passed or else comes from the current entry, and a missing account
 * gives an empty name or a false flag. Answers to the rental and article flags are kept between
 * calls, so the tests also change the year, the firm or the table after a first question. The last
 * test matches an entry against filter values.
 */
#include "platform/runtime/clock.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

const Receiver accounts("KontoKsiegowe");
constexpr const char* citesArticle24 = "przychodyOKtorychMowaWArt24Ust1Pkt1Lit";

using LedgerAccounts = FirmTest;
ON_BOTH_STORAGES(LedgerAccounts);

TEST_P(LedgerAccounts, TheEntrysAccountIsReadInTheCurrentYear) {
    // The same number exists in 2023 without flags, so reading the wrong year would give other
    // answers.
    addRow("KONTA", {{"KONTO", 7}, {"NAZWA", "Dawne"}}, 2023);
    addRow("KONTA", {{"KONTO", 7},
                     {"NAZWA", "Składki, ART. 24 ust. 1 pkt 1 lit. Ab"},
                     {"STRUKTURA", true},
                     {"NAJEM_TYP", 2},
                     {"NAJEM_PRYW", true}});
    standOn("WPISY", {{"KONTO", 7}});
    const ExpectAreaKept kept;

    EXPECT_THAT(accounts("nazwa").text(), ::testing::StartsWith("Składki"));
    EXPECT_EQ(accounts("nazwa", 8), "");
    for (const char* flag : {"struktura", "najem", "najemPrywatny", citesArticle24}) {
        EXPECT_EQ(accounts(flag), true) << flag;
        EXPECT_EQ(accounts(flag, 8), false) << flag;
        // Lives until the end of the pass, so the next flag starts in 2024 again. The flag was
        // just answered true for 2024, and that answer must not serve for 2023.
        const SwitchedYear earlier(2023);
        EXPECT_EQ(accounts(flag), false) << flag;
    }
    // The name cites "lit. Ab", which begins with A, so asking for letter b is false although a b
    // follows.
    EXPECT_EQ(accounts(citesArticle24, 7, "b"), false);
}

TEST_P(LedgerAccounts, AFlagIsKeptUntilItsOwnAnswerIsCleared) {
    // Time stands still here, so a changed answer can only come from clearing.
    fixClock({Date(2024, 5, 10)});
    // These first questions come before the account exists, so false is the answer that gets kept.
    for (const char* flag : {"najem", "najemPrywatny", citesArticle24})
        EXPECT_EQ(accounts(flag, 7), false);
    addRow("KONTA", {{"KONTO", 7}, {"NAZWA", "art. 24 ust. 1 pkt 1 lit. a"}, {"NAJEM_TYP", 1}, {"NAJEM_PRYW", true}});
    const auto flags = [] {
        return Value(Array{accounts("najem", 7), accounts("najemPrywatny", 7), accounts(citesArticle24, 7)});
    };

    // The last argument true clears the kept answer and returns NIL; only this flag is then read
    // from the new row.
    EXPECT_EQ(accounts("najem", 7, true), NIL);
    EXPECT_EQ(flags(), (Array{true, false, false}));
    EXPECT_EQ(accounts("najemPrywatny", 7, true), NIL);
    // Clearing the answer for letter b leaves the one asked without a letter, which stays false
    // until it is cleared with NIL.
    accounts(citesArticle24, 7, "b", true);
    EXPECT_EQ(flags(), (Array{true, true, false}));
    EXPECT_EQ(accounts(citesArticle24, 7, NIL, true), NIL);
    EXPECT_EQ(flags(), (Array{true, true, true}));
}

TEST_P(LedgerAccounts, AnotherFirmHasFlagsOfItsOwn) {
    addRow("KONTA", {{"KONTO", 7}, {"NAJEM_TYP", 1}});
    EXPECT_EQ(accounts("najem", 7), true);
    const TemporaryFolder other;
    createFirm(other.path(), {2024}, GetParam());
    openFirm(other.path());
    // Account 7 was just answered true in the first firm; the new firm has no such row.
    EXPECT_EQ(accounts("najem", 7), false);
}

TEST_P(LedgerAccounts, RentalIsLookedForAmongAllAccountsOfTheYearAlsoInAnOlderTable) {
    dropFields("KONTA", {"NAJEM_PRYW"});
    addRow("KONTA", {{"KONTO", 1}, {"NAJEM_TYP", 1}}, 2023);
    addRow("KONTA", {{"KONTO", 1}});
    // A rental account of 2023 does not count for this year. The row added next changes the answer
    // at once, so this false is not kept.
    EXPECT_EQ(accounts("czyWystepujeNajem"), false);
    addRow("KONTA", {{"KONTO", 2}, {"NAJEM_TYP", 1}});
    EXPECT_EQ(accounts("czyWystepujeNajem"), true);
    EXPECT_EQ(accounts("najemPrywatny", 2), false);
}

TEST_P(LedgerAccounts, AFilterComparesTheShownColumnUnlessTheFirmPaysTheFlatRate) {
    const RowView entry = standOn("WPISY", {{"KSIEGA", 13}, {"REJESTR", 2}, {"TYP_FAKT", 3}});
    // -1 leaves a value out of the comparison. Zero does not: a filter for type 0 rejects type 3
    // below.
    EXPECT_EQ(accounts("odpowiada", -1, -1, -1), true);
    // KSIEGA 13 is shown as column 12, so the filter has to name 12 and not the stored code.
    EXPECT_EQ(accounts("odpowiada", 12, 2, 3), true);
    EXPECT_EQ(accounts("odpowiada", 13, 2, 3), false);
    EXPECT_EQ(accounts("odpowiada", 12, 1, 3), false);
    EXPECT_EQ(accounts("odpowiada", 12, 2, 0), false);

    entry.set("KSIEGA", 12);  // a code that layout 3 lacks
    EXPECT_EQ(accounts("odpowiada", 0, -1, -1), false);
    eval("Ryczalt := .T.");
    EXPECT_EQ(accounts("odpowiada", 0, -1, -1), true);
}

}  // namespace
}  // namespace vostrel
