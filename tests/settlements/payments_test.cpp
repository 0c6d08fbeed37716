/*
 * Checks that payments in ZAPLATK and the paid amounts (WARTOSC_Z) of a document's entries stay in
 * step. A paid amount is recorded as a payment or taken back, and the sum of the payments is
 * spread over the entries, DZIENNIK before WPISY. Recording and taking back work on the row the
 * program stands on, so a test stands on an entry before it sends them. Some tests start other
 * processes that hold locks, write meanwhile or are killed midway.
 */
#include <csignal>
#include <thread>

#include "settlements/fixture.hpp"
#include "support/child_process.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using namespace std::chrono_literals;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Payments : public SettlementTest {
protected:
    // The messages that tests read from user.traces are diagnostic ones, so diagnostics have to be
    // on.
    Payments() { eval("Diagnostyka():wlaczona := .T."); }

    // Adds a new entry with this paid amount and takes the amount back. The row is returned
    // because taking back may change its WARTOSC_Z.
    RowView takeBack(const Decimal& paid) const {
        const RowView row = standOn("WPISY", entry({{"BRUTTO", 500}, {"WARTOSC_Z", paid}}));
        const ExpectAreaKept kept;
        settlements("usunZaplateDoDokumentu");
        return row;
    }

    /// The paid amounts of the posted entries, and of the others.
    Value spread() const {
        // Spreads the payments anew before reading, so this call changes stored amounts although
        // it looks like a query.
        ofInvoice("aktualizujZaplacono");
        return Array{column("DZIENNIK", "WARTOSC_Z"), column("WPISY", "WARTOSC_Z")};
    }

    ScriptedUser user;
};
ON_BOTH_STORAGES(Payments);

TEST_P(Payments, ThePaidAmountOfAnEntryBecomesAPaymentOfTheGivenYear) {
    const RowView row = standOn("WPISY", entry({{"WALUTA", "EUR"}, {"KURS", 4}, {"FORMA_P", "Gotówka"}}));
    const ExpectAreaKept kept;
    // Nothing is paid yet, so this call must record nothing; the empty 2024 column below shows it.
    settlements("wprowadzZaplateDoDokumentu");
    row.set("WARTOSC_Z", 150);
    settlements("wprowadzZaplateDoDokumentu", 2023);

    EXPECT_EQ(column("ZAPLATK", "KWOTA"), Array{});
    // Both dates are the entry's DATA, and the payment's rate stays 0 though the entry has 4.
    EXPECT_EQ(
        rowsOf("ZAPLATK", {"NAZWA_SKR", "NUMER_DOK", "DATA_DOK", "DATA", "KWOTA", "WALUTA", "KURS", "FORMA_P"}, 2023),
        Array({Value(Array{"ŻUBR", "FV 1", issued, issued, 150, "EUR", 0, "Gotówka"})}));
    settlements("usunZaplateDoDokumentu", 2023);
    EXPECT_EQ(column("ZAPLATK", "KWOTA", 2023), Array{});
}

TEST_P(Payments, OneRecordedIsSpreadOverTheDocumentsEntriesWithIt) {
    pay(70, now);
    addRow("DZIENNIK", entry({{"BRUTTO", 80}}));
    // Recording adds this 50 to the 70 already paid. Of the 120 the first entry takes 80, so this
    // one drops from 50 to 40.
    standOn("DZIENNIK", entry({{"BRUTTO", 50}, {"WARTOSC_Z", 50}}));
    settlements("wprowadzZaplateDoDokumentu");
    EXPECT_EQ(column("ZAPLATK", "KWOTA"), (Array{70, 50}));
    EXPECT_EQ(column("DZIENNIK", "WARTOSC_Z"), (Array{80, 40}));
}

TEST_P(Payments, OneThatCannotBeRecordedIsAnError) {
    dropTable("ZAPLATK");
    standOn("WPISY", entry({{"WARTOSC_Z", 150}}));
    EXPECT_THAT(errorOf([&] { settlements("wprowadzZaplateDoDokumentu"); }), HasSubstr("ZAPLATK"));
    EXPECT_EQ(column("WPISY", "WARTOSC_Z"), Array{150});
}

// The payment made with the document has its date and the same amount. One of the two 150s goes,
// the 100 of that day stays, and a paid amount of 0 takes nothing.
TEST_P(Payments, TheOneMadeWithTheDocumentIsTakenBackFirst) {
    pay(100, issued);
    pay(150, issued);
    pay(150, issued);
    takeBack(150);
    EXPECT_EQ(column("ZAPLATK", "KWOTA"), (Array{100, 150}));
    takeBack(0);
    EXPECT_EQ(column("ZAPLATK", "KWOTA"), (Array{100, 150}));
}

TEST_P(Payments, WithoutThatOneOthersAreDeletedOrLowered) {
    pay(0, now);
    pay(50, issued);
    pay(150, now);
    pay(7, now);
    // The 150 was not paid on the document's date, so payments are used up from the first on: the
    // 50 is deleted and the 150 lowered by the other 100 to 50. The payment of 0 stays. As the
    // whole amount was found, the entry keeps its 150.
    EXPECT_EQ(takeBack(150).number("WARTOSC_Z"), 150);
    EXPECT_EQ(column("ZAPLATK", "KWOTA"), (Array{0, 50, 7}));
    EXPECT_THAT(user.traces, IsEmpty());
}

TEST_P(Payments, AtMost25AreTakenBackAndTheRestIsSpreadAnew) {
    for (int i = 0; i < 28; ++i)
        pay(1, now);
    // 25 of the 28 payments are deleted, and 30 - 25 = 5 is reported as not taken back. The 3 that
    // remain are spread and replace the 30 on the entry.
    EXPECT_EQ(takeBack(30).number("WARTOSC_Z"), 3);
    EXPECT_EQ(column("ZAPLATK", "KWOTA"), (Array{1, 1, 1}));
    EXPECT_THAT(user.traces, ElementsAre("Nie można usunąć zapłat za dokument pozostało 5"));
}

TEST_P(Payments, AreSpreadOverThePostedEntriesFirstWhichAlsoTakeAnOverpayment) {
    addRow("WPISY", entry({{"BRUTTO", 10}, {"WARTOSC_Z", 9}}));
    // With settlement type 0 this entry takes no share and keeps its 9.
    addRow("DZIENNIK", entry({{"BRUTTO", 70}, {"WARTOSC_Z", 9}, {"ROZL_TYP", 0}}));
    addRow("DZIENNIK", entry({{"BRUTTO", 100}, {"WARTOSC_Z", 9}}));
    addRow("DZIENNIK", entry({{"BRUTTO", 50}}));
    EXPECT_EQ(spread(), (Array{Array{9, 0, 0}, Array{0}}));
    pay(80, now);
    pay(40, now);
    EXPECT_EQ(spread(), (Array{Array{9, 100, 20}, Array{0}}));
    pay(80, now);
    // 200 is paid against 100 + 50 posted and 10 unposted. The 40 beyond these 160 goes to the
    // first posted entry, which then shows 140.
    EXPECT_EQ(spread(), (Array{Array{9, 140, 50}, Array{10}}));
}

// The child still holds its lock while spread() runs. The locked entry already shows its 100 of
// the 120, so only the second may be locked and written; locking the first would make the test
// hang.
TEST_P(Payments, LeaveAnEntryThatAlreadyShowsItsShareUnlockedForAnotherWorkstation) {
    ChildProcess other([] {
        const Lock held = RECLOCK(standOn("DZIENNIK", entry({{"BRUTTO", 100}, {"WARTOSC_Z", 100}})));
        raise(SIGSTOP);
    });
    // Until the child has stopped, its entry may not exist or may not be locked yet.
    other.awaitStop();
    addRow("DZIENNIK", entry({{"BRUTTO", 50}}));
    pay(120, now);
    EXPECT_EQ(spread(), (Array{Array{100, 20}, Array{}}));
}

// The posted entry's 30 must become 0, but another process holds its lock. While the taking back
// waits, others must be able to write and must still see the payment; once the lock is free,
// everything goes through.
TEST_P(Payments, ATakingBackWaitsForAnEntryToSpreadOverWhileOtherWorkstationsWrite) {
    // Each process opens the firm's files for itself.
    closeFirmDatabase();
    const auto elsewhere = [](const std::function<void()>& work) { return ChildProcess(work).succeeds(); };
    ASSERT_TRUE(elsewhere([] {
        addRow("DZIENNIK", entry({{"BRUTTO", 100}, {"WARTOSC_Z", 30}}));
        addRow("WPISY", entry({{"BRUTTO", 500}, {"WARTOSC_Z", 50}}));
        pay(30, now);
    }));
    ChildProcess holder([] {
        const Lock held = RECLOCK(openRecord("DZIENNIK", 1));
        raise(SIGSTOP);
    });
    holder.awaitStop();
    // 20 of the 50 taken back is covered by no payment, so the payments left are spread anew.
    ChildProcess takingBack([this] {
        standOn("WPISY", 1);
        settlements("usunZaplateDoDokumentu");
    });
    // Gives the child time to reach the lock. The row added to KLIENT then shows that the waiting
    // process does not keep others from writing.
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(elsewhere([] { addRow("KLIENT", {{"NAZWA_SKR", "INNY"}}); }));
    EXPECT_EQ(column("ZAPLATK", "KWOTA"), Array{30});
    holder.resume();
    EXPECT_TRUE(holder.succeeds());
    EXPECT_TRUE(takingBack.succeeds());
    EXPECT_EQ(column("ZAPLATK", "KWOTA"), Array{});
    EXPECT_EQ(Value(Array{column("DZIENNIK", "WARTOSC_Z"), column("WPISY", "WARTOSC_Z")}),
              Value(Array{Array{0}, Array{0}}));
}

TEST_P(Payments, ACorrectionPaysTheEntriesAfterIt) {
    addRow("WPISY", entry({{"BRUTTO", -50}}));
    addRow("WPISY", entry({{"BRUTTO", 80}}));
    // Nothing is paid, but the correction takes its full -50, which frees 50 for the entry after
    // it. Together they still come to 0.
    EXPECT_EQ(spread(), (Array{Array{}, Array{-50, 50}}));
}

TEST_P(Payments, AForeignEntryTakesAtMostItsValueInItsOwnCurrency) {
    const RowView row = standOn("WPISY", entry({{"WARTOSC_R", 100}, {"WALUTA", "EUR"}, {"KURS", 4}}));
    // The limit is 100 EUR, not the 400 złoty they are worth, so 50 of the 150 is handed back. An
    // overpayment goes on top of that limit: 100 + 5.
    EXPECT_EQ(settlements("aktualizujZaplaconoDlaDokumentu", 150), 50);
    EXPECT_EQ(settlements("nadplataDlaDokumentu", 5), 0);
    EXPECT_EQ(row.number("WARTOSC_Z"), 105);
}

TEST_P(Payments, TheMaintenanceRunBringsEveryNumberedEntryOfEveryYearIntoStep) {
    addRow("DZIENNIK", entry({{"BRUTTO", 100}, {"WARTOSC_Z", 9}}), 2023);
    addRow("WPISY", entry({{"BRUTTO", 100}, {"WARTOSC_Z", 9}}));
    // An entry without a document number is passed over by the run and keeps its 9.
    standOn("WPISY", entry({{"BRUTTO", 100}, {"WARTOSC_Z", 9}, {"NUMER_DOK", ""}}));
    pay(23, now, {}, 2023);
    pay(24, now);
    const ExpectAreaKept kept;

    // No answer has been prepared, so the run is not confirmed and must change nothing.
    settlements("aktualizujZaplaconoWszystkichDokumentow");
    EXPECT_THAT(user.questions,
                ElementsAre(AllOf(HasSubstr("dokumentach.\r\n\r\nZalecamy"), EndsWith("chcesz kontynuować?"))));
    EXPECT_THAT(user.activities, IsEmpty());
    EXPECT_EQ(column("WPISY", "WARTOSC_Z"), (Array{9, 9}));

    user.willAnswer({user.yes});
    settlements("aktualizujZaplaconoWszystkichDokumentow");
    EXPECT_EQ(column("DZIENNIK", "WARTOSC_Z", 2023), Array{23});
    EXPECT_EQ(column("WPISY", "WARTOSC_Z"), (Array{24, 9}));
    EXPECT_EQ(user.activities.size(), 1);
    EXPECT_THAT(user.notices,
                ElementsAre("Zakończono aktualizowanie wartości zapłaconych w dokumentach na podstawie zapłat"));
}

// The missing field makes the run fail while it goes through the years. The data folder must be
// that of 2024 again, and the closing notice must not appear.
TEST_P(Payments, AMaintenanceRunThatFailsRestoresTheYearAndClosesItsWindow) {
    dropFields("WPISY", {"WARTOSC_Z"});
    addRow("WPISY", entry({}), 2023);
    user.willAnswer({user.yes});
    const ExpectAreaKept kept;

    EXPECT_THAT(errorOf([&] { settlements("aktualizujZaplaconoWszystkichDokumentow"); }), HasSubstr("WARTOSC_Z"));
    EXPECT_EQ(KatalogDanych(), yearFolder(2024));
    EXPECT_FALSE(user.busy);
    EXPECT_THAT(user.notices, IsEmpty());
}

// Kills a taking back at its first write, then another at its second, and so on, and repeats each.
// The repeat must allow for what was already done: if the 100 were gone and it began again with
// 120, it would use up both 50s too, instead of leaving 30 and 50.
TEST_P(Payments, TakenBackOnceHoweverOftenATakingBackThatWasKilledIsDoneAgain) {
    // Each process opens the firm's files for itself, so that none shares the locks of the one that is killed.
    closeFirmDatabase();
    const auto elsewhere = [](const std::function<void()>& work) { return ChildProcess(work).succeeds(); };
    const auto takeBackOf = [](int record) {
        standOn("WPISY", record);
        Receiver("FunkcjeRozliczenia")("usunZaplateDoDokumentu");
    };
    const auto left = [](const std::string& cNumer) {
        Array payments;
        for (const RowView& payment : XQL("FROM ZAPLATK WHERE ROK={1} AND NUMER_DOK={2}", 2024, cNumer))
            payments.add(payment.value("KWOTA"));
        return literal(payments);
    };
    struct Case {
        std::vector<int> payments;
        int paid;
        std::string left;
        int paidAfter;
    };
    // Past 25 payments, what is left is spread anew over the entry.
    for (const Case& taking : {Case{{100, 50, 50}, 120, "{30.00, 50.00}", 120},
                               Case{std::vector<int>(28, 1), 30, "{1.00, 1.00, 1.00}", 3}}) {
        int write = 1;
        for (;; ++write) {
            // Each round has an invoice of its own, so what a killed run leaves behind cannot
            // affect the next.
            const std::string cNumer = "FV " + std::to_string(taking.paid) + "/" + std::to_string(write);
            ASSERT_TRUE(elsewhere([&] {
                addRow("WPISY", entry({{"NUMER_DOK", cNumer}, {"BRUTTO", 500}, {"WARTOSC_Z", taking.paid}}));
                for (std::size_t day = 0; day < taking.payments.size(); ++day)
                    pay(taking.payments[day], now + static_cast<int>(day), {{"NUMER_DOK", cNumer}});
            }));
            const int record = XQL("FROM WPISY WHERE NUMER_DOK={1}", cNumer)->recordNumber();
            // A false answer means that the work finished before this write was reached, so there
            // are no more places to kill it.
            if (!ChildProcess::killedAtWrite(write, [&] { takeBackOf(record); }))
                break;
            ASSERT_TRUE(elsewhere([&] {
                const std::string before = left(cNumer);
                takeBackOf(record);
                EXPECT_EQ(left(cNumer), taking.left) << "killed at write " << write << ", which left " << before;
                EXPECT_EQ(XQL("FROM WPISY WHERE NUMER_DOK={1}", cNumer)->number("WARTOSC_Z"), taking.paidAfter)
                    << "killed at write " << write;
            }));
        }
        // At least two runs must have been killed, or the loop would not have tested a stop
        // between writes.
        EXPECT_GT(write, 2);
    }
}

}  // namespace
}  // namespace vostrel
