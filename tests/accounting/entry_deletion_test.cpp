/*
 * Checks the deletion of an entry together with its payments, internal proof, cash documents and
 * warehouse documents. `usunDokumentKsiegowyWgUID` finds the entry, asks for consent and runs the
 * caller's block; `usunDokumentKsiegowy` deletes the current record straight away and tells
 * whether it did. The host's portal is told and the row deleted inside a network section; the
 * proof, the first of the linked documents, is dealt with after it. The first tests script the
 * user's answers and compare what is left. Those of `StoppedDeletion` kill or block deletions in
 * child processes, to show how a half-done one is undone or reported.
 */
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/scope_exit.hpp"
#include "platform/storage/dbf/table_file.hpp"
#include "platform/tekra/network_section.hpp"
#include "settlements/fixture.hpp"
#include "support/child_process.hpp"
#include "support/programs.hpp"
#include "support/scripted_user.hpp"
#include "support/tables_by_hand.hpp"

namespace vostrel {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* postingSection = "Księgowanie dokumentów";
constexpr const char* aboutProof = "Czy chcesz zmienić stan zaksięgowania powiązanego dowodu wewnętrznego?";
constexpr const char* aboutCash = "Czy chcesz usunąć także powiązany dokument kasowy?";
const std::string noneMarked =
    "Dokument księgowy został usunięty. Żaden dokument magazynowy nie został oznaczony jako niezaksięgowany";

class EntryDeletion : public SettlementTest {
protected:
    static inline const std::string number = "DW 7/03/2024";

    /// An entry of 100, paid 40 when it was issued, with a proof, a cash document and a warehouse document.
    static void addLinkedEntry(Fields fields = {}) {
        pay(40, issued, {{"NUMER_DOK", number}});
        addRow("DW", {{"MIESIAC", 3}, {"NUMER", 7}, {"STAN", 1}});
        addCashDocument();
        addWarehouseDocument();
        // Comes last, so that the entry is the current record, which is the one that
        // `usunDokumentKsiegowy` deletes.
        standOnEntry(std::move(fields));
    }

    static void standOnEntry(Fields fields = {}) {
        const Fields usual{{"NUMER_DOK", number}, {"UID", "abcdefghij"}, {"BRUTTO", 100}, {"WARTOSC_Z", 40}};
        standOn("DZIENNIK", entry(over(usual, std::move(fields))));
    }

    static void addCashDocument(Fields fields = {}) {
        addRow("KASA", over({{"NAZWA_SKR", "ŻUBR"}, {"NUMER_DOK", number}, {"DATA_DOK", issued}}, std::move(fields)));
    }

    static void addWarehouseDocument(Fields fields = {}) {
        const Fields usual{{"SYMBOL", "PZ"},  {"NUMER", 5}, {"FAKTURA", number},      {"NAZWA_SKR", "ŻUBR"},
                           {"DATA_DOK", now}, {"STAN", 1},  {"WARTOSC_F", 123.45_dec}};
        addRow("OBROTYD", over(usual, std::move(fields)));
    }

    /// The entries and payments that are left, the states of the proofs, the cash documents, the states of the
    /// warehouse documents.
    static std::string left() {
        return literal(Array{column("DZIENNIK", "WARTOSC_Z"), column("ZAPLATK", "KWOTA"), column("DW", "STAN"),
                             column("KASA", "DATA_DOK").array().size(), column("OBROTYD", "STAN")});
    }
    // What `left` gives directly after `addLinkedEntry`: 40 paid, one payment of 40, the proof in
    // state 1, one cash document, the warehouse document in state 1.
    static constexpr const char* untouched = "{{40.00}, {40.00}, {1}, 1, {1}}";

    // Passes a block that counts its runs. It is run after an attempt that the user agreed to,
    // even one that a busy section turned away, but not when the entry is missing, the user
    // refuses or an error is thrown.
    Value deleteByUid(const char* table = "DZIENNIK", const Value& year = {}) {
        const ExpectAreaKept kept;
        return entries("usunDokumentKsiegowyWgUID", table, year, "abcdefghij", makeBlock([this] { ++blockRuns; }));
    }

    const Receiver entries{"FunkcjeKsiegowe"};
    ScriptedUser user;
    int blockRuns = 0;
};
ON_BOTH_STORAGES(EntryDeletion);

TEST_P(EntryDeletion, TakesAlongAllThatHangsOnTheEntry) {
    addLinkedEntry();
    standOnEntry({{"UID", "other"}, {"WARTOSC_Z", 0}});
    pay(25, now, {{"NUMER_DOK", number}});
    addCashDocument();
    // Dated later than the entry, so it is not taken for the entry's cash document and no question
    // is asked about it.
    addCashDocument({{"DATA_DOK", now}});
    // Stamps the time of modification before the clock moves on a day, so that the later stamp can
    // only come from the deletion.
    entries("zmianaWDokumentachKsiegowych");
    fixClock({now + 1});

    // In the order of the questions: the deletion, the proof, the two cash documents of the
    // entry's date, the warehouse document.
    user.willAnswer({user.yes, user.yes, user.yes, user.no, user.yes});
    EXPECT_EQ(deleteByUid(), NIL);

    // The payment of 40 went with its entry, and the 25 is now shown as paid by the entry that
    // stayed. Of three cash documents the one that was agreed to is gone; the proof and the
    // warehouse document went from state 1 to 0.
    EXPECT_EQ(left(), "{{25.00}, {25.00}, {0}, 2, {0}}");
    EXPECT_THAT(user.questions,
                ElementsAre("Czy jesteś pewien, że chcesz usunąć zaznaczony dokument DW 7/03/2024 z dnia 05-03-2024. "
                            "Dane o tym dokumencie zostaną utracone bezpowrotnie?",
                            aboutProof, aboutCash, aboutCash,
                            "Czy chcesz oznaczyć dokument magazynowy jako niezaksięgowany PZ 5/2024 z dnia 10-05-2024 "
                            "na kwotę 123.45 dla ŻUBR?"));
    EXPECT_THAT(user.checkBoxes, IsEmpty());
    EXPECT_THAT(user.notices, ElementsAre("Dokument księgowy został usunięty.\r\n"
                                          "Został oznaczony jako niezaksięgowany jeden dokument magazynowy."));
    EXPECT_THAT(user.hostMessages,
                ElementsAre("EdycjaWpisu:usunZalaczniki", "PortalApi:usunDokument", "NumerDowoduWewnetrznego:parsuj"));
    EXPECT_EQ(entries("dataOstatniejModyfikacji"), "11-05-2024 00:00:00");
    EXPECT_EQ(blockRuns, 1);
}

TEST_P(EntryDeletion, NeedsTheEntryAndTheUsersConsent) {
    addLinkedEntry();
    // The entry is in DZIENNIK only. A search that fails answers with the class object, one that
    // succeeds with NIL, even if the user then does not consent.
    EXPECT_EQ(deleteByUid("WPISY"), eval("FunkcjeKsiegowe()"));
    EXPECT_THAT(user.failures, ElementsAre("Nie odnaleziono dokumentu do usunięcia."));
    EXPECT_EQ(deleteByUid(), NIL);
    EXPECT_EQ(left(), untouched);
    EXPECT_EQ(blockRuns, 0);

    // Consent to the deletion alone: the payment goes with the entry, while the linked documents
    // stay because no yes is prepared for their questions.
    user.willAnswer({user.yes});
    deleteByUid();
    EXPECT_EQ(left(), "{{}, {}, {1}, 1, {1}}");
    EXPECT_THAT(user.notices, ElementsAre(noneMarked));
}

TEST_P(EntryDeletion, OrEditingFindsNoEntryByABlankIdentifier) {
    // Rows that another program wrote without an identifier.
    addRow("WPISY", entry({{"UID", ""}}));
    addRow("DZIENNIK", entry({{"UID", ""}}));
    if (onSql())
        runSql("INSERT INTO WPISY (ROK, NAZWA_SKR, NUMER_DOK, UID) VALUES (2024, 'ŻUBR', 'FV 2', NULL)");
    const Value before = Array{rowsOf("WPISY", {"NUMER_DOK"}), rowsOf("DZIENNIK", {"NUMER_DOK"})};
    const ExpectAreaKept kept;

    for (const char* table : {"WPISY", "DZIENNIK"})
        for (const char* uid : {"", " ", "          "}) {
            EXPECT_EQ(entries("usunDokumentKsiegowyWgUID", table, 2024, uid), eval("FunkcjeKsiegowe()"));
            EXPECT_EQ(entries("edytujDokumentKsiegowyWgUID", table, NIL, uid), eval("FunkcjeKsiegowe()"));
        }
    EXPECT_EQ(user.failures.size(), 12U);
    EXPECT_EQ(std::ranges::count(user.failures, "Nie odnaleziono dokumentu do usunięcia."), 6);
    EXPECT_EQ(std::ranges::count(user.failures, "Nie odnaleziono dokumentu do edycji."), 6);
    EXPECT_THAT(user.questions, IsEmpty());
    EXPECT_EQ((Array{rowsOf("WPISY", {"NUMER_DOK"}), rowsOf("DZIENNIK", {"NUMER_DOK"})}), before);
}

TEST_P(EntryDeletion, OfAReversalOrAnEntryWithoutANumberAsksNothing) {
    // The entry and its payment go, but a reversal leaves the proof, the cash document and the
    // warehouse document as they are.
    addLinkedEntry({{"STORNO", true}});
    EXPECT_EQ(entries("usunDokumentKsiegowy"), true);
    EXPECT_EQ(left(), "{{}, {}, {1}, 1, {1}}");

    // Without a number the payment is not matched to the entry and stays, and so does the cash
    // document, beside the one left from the reversal.
    pay(40, issued, {{"NUMER_DOK", ""}});
    addCashDocument({{"NUMER_DOK", ""}});
    standOnEntry({{"NUMER_DOK", ""}});
    EXPECT_EQ(entries("usunDokumentKsiegowy"), true);
    EXPECT_EQ(left(), "{{}, {40.00}, {1}, 2, {1}}");
    EXPECT_THAT(user.questions, IsEmpty());
}

TEST_P(EntryDeletion, OfAnotherYearsEntryCascadesInTheAccountingYear) {
    addRow("WPISY", entry({{"UID", "abcdefghij"}, {"WARTOSC_Z", 40}}), 2023);
    // The same payment in both years: that of the accounting year goes, although the entry was in
    // the table of 2023, whose own payment stays.
    pay(40, issued, {}, 2023);
    pay(40, issued);
    user.willAnswer({user.yes});
    deleteByUid("WPISY", 2023);
    EXPECT_EQ(column("WPISY", "UID", 2023), Array{});
    EXPECT_EQ(column("ZAPLATK", "KWOTA", 2023), Array{40});
    EXPECT_EQ(column("ZAPLATK", "KWOTA"), Array{});
}

TEST_P(EntryDeletion, InASeriesRemembersEachAnswerUntilItIsForgotten) {
    addLinkedEntry();
    addWarehouseDocument();
    user.willAnswer({user.alwaysNo, user.alwaysYes, user.alwaysYes});
    // The third argument marks a deletion in a series: the user can answer for all the documents
    // that follow, and no notice is shown at the end.
    entries("usunDokumentKsiegowy", NIL, NIL, true);
    EXPECT_THAT(user.questions, ElementsAre(aboutProof, aboutCash, EndsWith(" dla ŻUBR i inne (łącznie: 2?")));
    EXPECT_EQ(user.checkBoxes.back(), "dla wszystkich kolejnych dokumentów");

    addLinkedEntry();
    // Nothing is asked now: the remembered no keeps the second proof in state 1, and the
    // remembered yes takes the cash document and marks the new warehouse document.
    entries("usunDokumentKsiegowy", "DZIENNIK", true, true);
    EXPECT_EQ(left(), "{{}, {}, {1, 1}, 0, {0, 0, 0}}");
    EXPECT_EQ(user.questions.size(), 3);

    entries("wyczyscPytaniaUsuwaniaWieluDokumentowKsiegowych");
    addLinkedEntry();
    entries("usunDokumentKsiegowy", NIL, NIL, true);
    EXPECT_EQ(user.questions.size(), 6);
    EXPECT_THAT(user.notices, IsEmpty());
}

TEST_P(EntryDeletion, ListsSeveralWarehouseDocumentsInAWindowThatOutlivesIt) {
    addWarehouseDocument({{"DATA_FAKT", issued}});
    addWarehouseDocument({{"NUMER", 6}, {"STAN", 2}});
    // The states are compared before the button is pressed: the deletion only opens the window,
    // and the marking waits for the user, by which time the entry is already gone.
    const auto deleteAndPress = [&](const char* button) {
        standOnEntry();
        entries("usunDokumentKsiegowy");
        EXPECT_EQ(column("OBROTYD", "STAN"), (Array{1, 2}));
        user.willDo({button});
        serveShownWindows();
    };

    standOnEntry();
    // False as the second argument keeps the window away, so the three deletions of this test show
    // two windows.
    entries("usunDokumentKsiegowy", NIL, false);
    serveShownWindows();
    deleteAndPress("Anuluj");
    deleteAndPress("OK");

    EXPECT_EQ(column("OBROTYD", "STAN"), (Array{0, 2}));
    EXPECT_THAT(
        user.notices,
        ElementsAre(noneMarked + '.', EndsWith("\r\nZostały oznaczone jako niezaksięgowane 2 dokumenty magazynowe.")));
    ASSERT_EQ(user.windows.size(), 2);
    EXPECT_EQ(user.windows[0].items.size(), 2);
    EXPECT_THAT(user.layouts[0],
                ElementsAre("OknoModalne {700, 480}",
                            "Przegladarka {10, 45} {680, 420} lines 2 columns 8N 25C 10D 10D 13N stretched 2 focus",
                            EndsWith("{245, 10} {100, 25} OK icon 9"), EndsWith("{355, 10} {100, 25} Anuluj icon 24")));
}

TEST_P(EntryDeletion, MarkingNoDocumentSaysSo) {
    entries("oznaczDokumentMagazynowyJakoNiezaksiegowany", Array{});
    EXPECT_THAT(user.notices, ElementsAre("Dokument księgowy został usunięty.\r\n"
                                          "Żaden dokument magazynowy nie został oznaczony jako niezaksięgowany."));
}

TEST_P(EntryDeletion, ChangesNothingWhileAnotherWorkstationIsPosting) {
    // The child stops itself while the guard is in scope, so the section stays entered until the
    // child is resumed or killed.
    ChildProcess other([] {
        const Lock section = SekcjaSieciowa::wejdz(postingSection);
        raise(SIGSTOP);
    });
    other.awaitStop();
    addLinkedEntry();

    EXPECT_EQ(entries("usunDokumentKsiegowy"), false);
    user.willAnswer({user.yes});
    deleteByUid();
    EXPECT_EQ(blockRuns, 1);
    EXPECT_EQ(left(), untouched);
    EXPECT_THAT(user.hostMessages, IsEmpty());

    other.kill();
    EXPECT_EQ(entries("usunDokumentKsiegowy"), true);
}

TEST_P(EntryDeletion, OfAnEntryThatIsAlreadyGoneChangesNothing) {
    addLinkedEntry();
    // The child adds its own reversal as record 2 and stops before deleting it, so that the parent
    // can stand on the record while it still exists.
    ChildProcess other([] {
        standOnEntry({{"STORNO", true}});
        raise(SIGSTOP);
        Receiver("FunkcjeKsiegowe")("usunDokumentKsiegowy");
    });
    other.awaitStop();
    // The child's deletion takes one payment of 40. This second one makes up for it, so that the
    // tables end as `untouched`.
    pay(40, issued, {{"NUMER_DOK", number}});
    standOn("DZIENNIK", 2);
    other.resume();
    ASSERT_TRUE(other.succeeds());

    EXPECT_EQ(entries("usunDokumentKsiegowy"), false);
    EXPECT_EQ(entries("usunDokumentKsiegowy"), false);
    EXPECT_EQ(left(), untouched);
    EXPECT_THAT(user.hostMessages, IsEmpty());

    pay(25, now, {{"NUMER_DOK", number}});
    standOn("DZIENNIK", 1);
    EXPECT_EQ(entries("usunDokumentKsiegowy"), true);
    EXPECT_EQ(entries("usunDokumentKsiegowy"), false);
    EXPECT_EQ(column("ZAPLATK", "KWOTA"), Array{25});
}

TEST_P(EntryDeletion, GoesOnWithoutAProofThatAnotherWorkstationHolds) {
    ChildProcess other([] {
        const Lock held = RECLOCK(standOn("DW", {{"MIESIAC", 3}, {"NUMER", 7}, {"STAN", 1}}));
        raise(SIGSTOP);
    });
    other.awaitStop();
    addCashDocument();
    standOnEntry();

    user.willAnswer({user.yes, user.yes});
    // The deletion succeeds and the proof keeps state 1 in spite of the user's yes; the cash
    // document, which is asked about after it, still goes.
    EXPECT_EQ(entries("usunDokumentKsiegowy"), true);
    EXPECT_EQ(left(), "{{}, {}, {1}, 0, {}}");
}

/// Whether a process holds a lock in the file of the network sections.
bool sectionHeld() {
    const int file = open(nativePath(KatalogKorzenia() + "sekcje.lck").c_str(), O_RDWR);
    // The fields left out are zero: a length of zero reaches to the end of the file, and
    // `F_OFD_GETLK` requires the process number to be zero.
    struct flock wholeFile {
        .l_type = F_WRLCK, .l_whence = SEEK_SET
    };
    // Asks through a new open file description, so that a lock which this very process holds
    // through another one can be reported too; plain `F_GETLK` ignores the caller's own locks. A
    // conflicting lock overwrites the type, and without one it becomes `F_UNLCK`.
    EXPECT_EQ(fcntl(file, F_OFD_GETLK, &wholeFile), 0);
    close(file);
    return wholeFile.l_type != F_UNLCK;
}

TEST_P(EntryDeletion, HoldsTheSectionOnlyUntilTheRowIsGoneOrAHostClassFails) {
    // Stays stopped until the first attempt has failed, then needs the row's lock, which it gets
    // only if the exception released it.
    ChildProcess other([] {
        raise(SIGSTOP);
        EXPECT_TRUE(RECLOCK(standOn("DZIENNIK", 1)));
    });
    other.awaitStop();
    bool portalFails = true;
    Module host;
    host.defineClass("PortalApi", [&](ClassBuilder& c) {
        c.method("usunDokument", [&] {
            // The portal is called inside the section and before the row is deleted, so the entry
            // can still be read.
            EXPECT_TRUE(sectionHeld());
            EXPECT_EQ(currentRow().trimmed("NUMER_DOK"), number);
            if (portalFails)
                throw RuntimeError("the portal is down");
        });
    });
    host.defineClass("NumerDowoduWewnetrznego", [](ClassBuilder& c) {
        c.method("parsuj", [] { throw RuntimeError(sectionHeld() ? "inside the section" : "outside the section"); });
    });
    addLinkedEntry();
    pay(25, now, {{"NUMER_DOK", number}});

    user.willAnswer({user.yes, user.yes});
    EXPECT_THAT(errorOf([&] { deleteByUid(); }), HasSubstr("the portal is down"));
    EXPECT_FALSE(sectionHeld());
    other.resume();
    EXPECT_TRUE(other.succeeds());
    EXPECT_EQ(column("DZIENNIK", "BRUTTO"), Array{100});

    portalFails = false;
    EXPECT_THAT(errorOf([&] { deleteByUid(); }), HasSubstr("outside the section"));
    // The second failure comes too late to keep the entry: the row and its payment of 40 are gone,
    // and only the later steps, the caller's block among them, are skipped.
    EXPECT_EQ(column("DZIENNIK", "BRUTTO"), Array{});
    EXPECT_EQ(column("ZAPLATK", "KWOTA"), Array{25});
    EXPECT_EQ(blockRuns, 0);
}

/// Deletions of one entry of a document that another entry shares, each stopped at a point and then done again.
class StoppedDeletion : public EntryDeletion {
protected:
    // Each process opens the firm's files for itself.
    StoppedDeletion() { closeFirmDatabase(); }

    /// Invoice FV n of two entries, paid 150 and 50 by payments of 100, 50 and 50 made after its date; the first
    /// entry has the identifier An.
    static std::string invoice(int n) {
        const std::string cNumer = "FV " + std::to_string(n);
        addRow("DZIENNIK",
               entry({{"NUMER_DOK", cNumer}, {"UID", "A" + std::to_string(n)}, {"BRUTTO", 150}, {"WARTOSC_Z", 150}}));
        addRow("DZIENNIK", entry({{"NUMER_DOK", cNumer}, {"BRUTTO", 50}, {"WARTOSC_Z", 50}}));
        for (const auto& [amount, day] : {std::pair{100, now}, {50, now + 1}, {50, now + 2}})
            pay(amount, day, {{"NUMER_DOK", cNumer}});
        return cNumer;
    }

    static Query rowsOfInvoice(std::string_view table, const std::string& cNumer) {
        return XQL("FROM " + std::string(table) + " WHERE ROK={1} AND NUMER_DOK={2}", 2024, cNumer);
    }

    /// Its entries' values and paid amounts, and its payments' dates and amounts.
    static std::string rowsOf(const std::string& dokument) {
        Array entries;
        for (const RowView& row : rowsOfInvoice("DZIENNIK", dokument))
            entries.add(Array{row.value("BRUTTO"), row.value("WARTOSC_Z")});
        Array payments;
        for (const RowView& row : rowsOfInvoice("ZAPLATK", dokument))
            payments.add(Array{row.value("DATA"), row.value("KWOTA")});
        return literal(Array{entries, payments});
    }

    /// Deletes the invoice's first entry by its identifier, as the host does, wherever it is in its table. Once it is
    /// gone, the host is told that there is nothing to delete.
    void deleteFirst(const std::string& dokument) {
        const std::string cUID = "A" + dokument.substr(dokument.find(' ') + 1);
        const bool lJest = static_cast<bool>(XQL("FROM DZIENNIK WHERE ROK={1} AND UID={2}", 2024, cUID));
        if (lJest)
            user.willAnswer({user.yes});
        const Value answer = Receiver("FunkcjeKsiegowe")("usunDokumentKsiegowyWgUID", "DZIENNIK", 2024, cUID, NIL);
        EXPECT_EQ(answer.isNil(), lJest);
    }

    /// Runs in a process that shares no open file, and so no lock, with the ones that are killed.
    static bool elsewhere(const std::function<void()>& work) { return ChildProcess(work).succeeds(); }

    /// Invoice FV n, whose first entry's deletion is killed half way: on files at the first write that leaves it
    /// `halfWay`, on SQL at that of the same number.
    std::string killedHalfWay(int n) {
        // Every attempt gets its own invoice: n = 1 and write 3 give FV 103. The bound of 100
        // keeps the numbers of one n apart from those of the next.
        for (int write = 1; write < 100; ++write) {
            const std::string dokument = "FV " + std::to_string(n * 100 + write);
            // Gives up if the invoice cannot be added, or if the deletion ended before a write of
            // this number and so was not killed.
            if (!elsewhere([&] { invoice(n * 100 + write); }) ||
                !ChildProcess::killedAtWrite(write, [&] { deleteFirst(dokument); }))
                break;
            // On SQL the first kill is enough. On files a child compares the rows and reports a
            // difference by its exit code; `_exit` skips the clean-up that it inherited from the
            // test.
            if (onSql() || elsewhere([&] {
                    if (rowsOf(dokument) != halfWay)
                        _exit(2);
                }))
                return dokument;
        }
        ADD_FAILURE() << "no write leaves the deletion half way";
        return "";
    }

    static inline const std::string untouched =
        R"({{{150.00, 150.00}, {50.00, 50.00}}, )"
        R"({{StoD("20240510"), 100.00}, {StoD("20240511"), 50.00}, {StoD("20240512"), 50.00}}})";
    // The first entry had 150 paid, which the payments of 100 and 50 make up exactly, so the two
    // oldest go and the last one stays for the second entry.
    static inline const std::string deleted = R"({{{50.00, 50.00}}, {{StoD("20240512"), 50.00}}})";
    /// The first entry shows nothing paid, and the first payment is gone.
    static inline const std::string halfWay =
        R"({{{150.00, 0.00}, {50.00, 50.00}}, {{StoD("20240511"), 50.00}, {StoD("20240512"), 50.00}}})";
};
ON_BOTH_STORAGES(StoppedDeletion);

// Shows without a kill that both expected texts are right, since the later tests compare with
// them.
TEST_P(StoppedDeletion, NeverStopped) {
    const std::string dokument = invoice(0);
    EXPECT_EQ(rowsOf(dokument), untouched);
    deleteFirst(dokument);
    EXPECT_EQ(rowsOf(dokument), deleted);
}

TEST_P(StoppedDeletion, KilledAtAnyOfItsWritesAndDoneAgain) {
    // Each round kills the deletion of a new invoice one write later than the round before. The
    // loop ends when a deletion finishes before that write, so its invoice must be wholly deleted.
    int write = 1;
    for (;; ++write) {
        ASSERT_TRUE(elsewhere([&] { invoice(write); }));
        const std::string dokument = "FV " + std::to_string(write);
        if (!ChildProcess::killedAtWrite(write, [&] { deleteFirst(dokument); }))
            break;
        // A new process repeats the deletion. Wherever the first one was killed, the result must
        // be that of an undisturbed one; if the entry was already gone, `deleteFirst` expects the
        // answer for a missing entry.
        ASSERT_TRUE(elsewhere([&] {
            const std::string left = rowsOf(dokument);
            deleteFirst(dokument);
            EXPECT_EQ(rowsOf(dokument), deleted) << "killed at write " << write << ", which left " << left;
        }));
    }
    EXPECT_EQ(rowsOf("FV " + std::to_string(write)), deleted);
    // At least three rounds must really have been killed; the loop would also end at once if no
    // kill ever took place.
    EXPECT_GT(write, 3);
}

TEST_P(StoppedDeletion, HalfDoneAndStoppedAgainInItsUndoAtAnyOfItsWritesIsUndoneWholeAtTheNextOpening) {
    int write = 1;
    for (;; ++write) {
        const std::string dokument = killedHalfWay(write);
        // The opening itself puts the rows back, and here it is killed in the midst of doing so.
        const bool stopped = ChildProcess::killedAtWrite(write, [&] { EXPECT_EQ(openFirm(root(), 2024), ""); });
        // The second opening must complete the undo from wherever the first was stopped, so a row
        // that was already put back must not upset it.
        ASSERT_TRUE(elsewhere([&] {
            EXPECT_EQ(openFirm(root(), 2024), "");
            EXPECT_EQ(rowsOf(dokument), untouched) << "its undo killed at write " << write;
            deleteFirst(dokument);
            EXPECT_EQ(rowsOf(dokument), deleted);
        }));
        if (!stopped)
            break;
    }
    // Files put back two records; the database's own journal undoes the transaction.
    EXPECT_GT(write, onSql() ? 0 : 2);
}

TEST_P(StoppedDeletion, HalfDoneInACopyOrAMoveOfTheFirmIsUndoneThereAlone) {
    namespace fs = std::filesystem;
    const std::string dokument = killedHalfWay(1);
    const std::string copy = root() + "-kopia";
    // Copied while the deletion is half done, so that whatever the undo needs must be found in the
    // firm's own folder.
    fs::copy(root(), copy, fs::copy_options::recursive);
    const ScopeExit removingCopy([&] { fs::remove_all(copy); });
    // The original is undone and its entry deleted before the copy is opened: neither may depend
    // on what happened to the other.
    ASSERT_TRUE(elsewhere([&] {
        EXPECT_EQ(openFirm(root(), 2024), "");
        deleteFirst(dokument);
        EXPECT_EQ(rowsOf(dokument), deleted);
    }));
    ASSERT_TRUE(elsewhere([&] {
        EXPECT_EQ(openFirm(copy, 2024), "");
        EXPECT_EQ(rowsOf(dokument), untouched);
        deleteFirst(dokument);
        EXPECT_EQ(rowsOf(dokument), deleted);
    }));
    ASSERT_TRUE(elsewhere([&] { EXPECT_EQ(rowsOf(dokument), deleted); }));

    const std::string moved = killedHalfWay(2);
    const std::string renamed = root() + "-przeniesiona";
    // The files stay the same and only their path changes, so the undo must not rely on the path
    // that the firm had when the deletion began.
    fs::rename(root(), renamed);
    const ScopeExit back([&] { fs::rename(renamed, root()); });
    ASSERT_TRUE(elsewhere([&] {
        EXPECT_EQ(openFirm(renamed, 2024), "");
        EXPECT_EQ(rowsOf(moved), untouched);
    }));
}

TEST_P(StoppedDeletion, HalfDoneWhileAWorkstationThatHadTheFirmOpenWritesOneOfItsRowsIsUndoneFirst) {
    // The workstation starts before the invoice is chosen and does not see later changes in its
    // parent's memory, so the number reaches it through this file.
    const std::string which = root() + "/which";
    ChildProcess workstation([&] {
        // Opens the firm before the kill, so that the undo cannot come from an opening but must
        // come with the workstation's next write.
        addRow("KLIENT", {{"NAZWA_SKR", "INNY"}});
        raise(SIGSTOP);
        const Query first = rowsOfInvoice("DZIENNIK", *readFile(which));
        first->set("UWAGI", "uwaga");
    });
    workstation.awaitStop();
    const std::string dokument = killedHalfWay(1);
    replaceFile(which, dokument);
    workstation.resume();
    ASSERT_TRUE(workstation.succeeds());
    ASSERT_TRUE(elsewhere([&] {
        // The note shows that the undo came before it: putting the old row back afterwards could
        // have wiped it out.
        EXPECT_EQ(rowsOfInvoice("DZIENNIK", dokument)->trimmed("UWAGI"), "uwaga");
        EXPECT_EQ(rowsOf(dokument), untouched);
        deleteFirst(dokument);
        EXPECT_EQ(rowsOf(dokument), deleted);
    }));
}

/// Each with what another program does to the firm's files between the kill and the undo, which then cannot be done
/// whole: nothing of it is undone, it is said at the opening and at each group, and a group writes nothing over it.
TEST_P(StoppedDeletion, HalfDoneThatCannotBeUndoneWholeIsLeftAsItIsAndSaidSo) {
    if (onSql())
        GTEST_SKIP() << "an SQL transaction is undone by the database";
    const auto table = [&](const char* name) { return *findPath(dbfTablePath(root() + "/2024", name)); };
    const auto journal = [&] {
        const std::vector<std::string> journals = journalsIn(root());
        return journals.size() == 1 ? journals.front() : "";
    };
    const std::tuple<const char*, std::function<void(const std::string&)>, const char*> cases[] = {
        {"its first entry's contractor written by another program",
         [&](const std::string& dokument) {
             // Patched in the file directly, past the program's own writing. The row is then no
             // longer the one that the deletion left, and putting the old one back would lose the
             // other program's change.
             const int record = XQL("FROM DZIENNIK WHERE ROK={1} AND NUMER_DOK={2}", 2024, dokument)->recordNumber();
             patchFile(table("DZIENNIK"), fieldOffset(table("DZIENNIK"), record, "NAZWA_SKR"), "INNY");
         },
         "has been written since"},
        {"the payments packed", [&](const std::string&) { packTable(table("ZAPLATK")); }, "ZAPLATK"},
        {"its journal's heading garbled", [&](const std::string&) { patchFile(journal(), 3, "X"); }, "cannot be read"},
        {"an entry of its journal garbled",
         [&](const std::string&) {
             patchFile(journal(), static_cast<std::int64_t>(fileStatus(journal())->bytes / 2), "#");
         },
         "cannot be read"},
    };
    int n = 1;
    for (const auto& [what, make, why] : cases) {
        const std::string dokument = killedHalfWay(n++);
        EXPECT_TRUE(elsewhere([&] {
            const std::string halfDone = journal();
            ASSERT_FALSE(halfDone.empty()) << what;
            make(dokument);
            const std::string left = rowsOf(dokument);
            const std::string said = openFirm(root(), 2024);
            EXPECT_THAT(said, HasSubstr(halfDone + ": a group of writes")) << what;
            EXPECT_THAT(said, HasSubstr("cannot be undone whole")) << what;
            EXPECT_THAT(said, HasSubstr(why)) << what;
            EXPECT_EQ(rowsOf(dokument), left) << what;
            // The deletion fails with the same text that the opening gave, and the rows and the
            // journal stay as they were.
            EXPECT_EQ(errorOf([&] { deleteFirst(dokument); }), said) << what;
            EXPECT_EQ(rowsOf(dokument), left) << what;
            EXPECT_EQ(journal(), halfDone) << what;
            // As the user does once the tables are put right.
            removeFile(halfDone);
        })) << what;
    }
}

TEST_P(StoppedDeletion, HalfDoneWhileAWorkstationHoldsOneOfItsRowsIsNeitherUndoneNorGoneOverUntilItLetsGo) {
    if (onSql())
        GTEST_SKIP() << "an SQL transaction is undone by the database";
    const std::string dokument = killedHalfWay(1);
    // The payment that the deletion took, the last deleted one.
    ChildProcess holder([&] {
        const auto payments = dbf::findTableFile(*findPath(dbfTablePath(root() + "/2024", "ZAPLATK")));
        int record = payments->records().count();
        // Searches backwards from the last record. The half-done deletion has left a deleted
        // payment, so the search comes to an end.
        while (!payments->isDeleted(record))
            --record;
        const Lock held = payments->records().lockRecord(record, 0ms);
        ASSERT_TRUE(held);
        raise(SIGSTOP);
    });
    holder.awaitStop();
    ASSERT_TRUE(elsewhere([&] {
        const std::string left = rowsOf(dokument);
        const std::string said = openFirm(root(), 2024);
        EXPECT_THAT(said, HasSubstr("is held by another workstation"));
        EXPECT_THAT(said, HasSubstr("tried again"));
        EXPECT_THAT(errorOf([&] { deleteFirst(dokument); }), HasSubstr("cannot be undone whole"));
        EXPECT_EQ(rowsOf(dokument), left);
    }));
    holder.kill();
    ASSERT_TRUE(elsewhere([&] {
        // The firm is not opened explicitly here: the deletion has the old one undone first and
        // then runs in full.
        deleteFirst(dokument);
        EXPECT_EQ(rowsOf(dokument), deleted);
    }));
}

TEST_P(StoppedDeletion, WaitingForARowThatAnotherWorkstationHoldsAndDoneAgain) {
    for (const auto& [table, row] : {std::pair{"DZIENNIK", 1}, {"ZAPLATK", 1}, {"ZAPLATK", 2}}) {
        // Gives the invoices 1, 2 and 3 for the three rows, so that no round meets the rows of
        // another.
        const int n = row + (table[0] == 'Z' ? 1 : 0);
        ASSERT_TRUE(elsewhere([&] { invoice(n); }));
        const std::string dokument = "FV " + std::to_string(n);
        ChildProcess other([&] {
            Query rows = rowsOfInvoice(table, dokument);
            for (int skipped = 1; skipped < row; ++skipped)
                rows->cursor().skip();
            const Lock held = RECLOCK(*rows);
            raise(SIGSTOP);
        });
        other.awaitStop();
        ChildProcess waiting([&] { deleteFirst(dokument); });
        std::this_thread::sleep_for(500ms);
        // Whichever row it waits for, nothing may show yet: no write may become visible before the
        // deletion has got past the held row.
        ASSERT_TRUE(elsewhere([&] { EXPECT_EQ(rowsOf(dokument), untouched) << table << ' ' << row; }));
        // Killed before the holder, or it would get the row and finish the deletion.
        waiting.kill();
        other.kill();
        ASSERT_TRUE(elsewhere([&] {
            deleteFirst(dokument);
            EXPECT_EQ(rowsOf(dokument), deleted) << table << ' ' << row;
        }));
    }
}

TEST_P(StoppedDeletion, WhileItWaitsForARowOtherWorkstationsWriteAndOnceLetGoItEndsRight) {
    ASSERT_TRUE(elsewhere([] { invoice(1); }));
    const std::string dokument = "FV 1";
    // Holds the second payment until it is let go, then saves it, as a workstation that edited it would.
    ChildProcess holder([&] {
        Query payments = rowsOfInvoice("ZAPLATK", dokument);
        payments->cursor().skip();
        const Lock held = RECLOCK(*payments);
        raise(SIGSTOP);
        // Writes the same amount back, so the deletion meets a row that was written meanwhile, yet
        // the expected result does not change.
        payments->set("KWOTA", payments->number("KWOTA"));
    });
    holder.awaitStop();
    ChildProcess deletion([&] {
        deleteFirst(dokument);
        EXPECT_EQ(rowsOf(dokument), deleted);
    });
    std::this_thread::sleep_for(500ms);
    // While it waits, the deletion must not keep others from writing to the rest of the firm's
    // tables.
    ASSERT_TRUE(elsewhere([] { addRow("KLIENT", {{"NAZWA_SKR", "INNY"}}); }));
    ASSERT_TRUE(elsewhere([&] { EXPECT_EQ(rowsOf(dokument), untouched); }));
    holder.resume();
    EXPECT_TRUE(holder.succeeds());
    EXPECT_TRUE(deletion.succeeds());
    EXPECT_EQ(rowsOf(dokument), deleted);
    EXPECT_EQ(column("KLIENT", "NAZWA_SKR"), Array{"INNY"});
}

TEST_P(StoppedDeletion, APaymentEnteredMeanwhileIsSpreadAfterTheDeletionsSpreading) {
    // The second entry shows 40 of its 50, so that the deletion's spreading, which sums the payments first, must
    // wait for it while another workstation holds it.
    ASSERT_TRUE(elsewhere([] {
        invoice(1);
        openRecord("DZIENNIK", 2).set("WARTOSC_Z", 40);
    }));
    const std::string dokument = "FV 1";
    ChildProcess holder([] {
        const Lock held = RECLOCK(openRecord("DZIENNIK", 2));
        raise(SIGSTOP);
    });
    holder.awaitStop();
    ChildProcess deletion([&] { deleteFirst(dokument); });
    std::this_thread::sleep_for(500ms);
    // The second entry's paid amount of 40 becomes a payment, as the host enters one.
    ChildProcess payment([] {
        const RowView entry = standOn("DZIENNIK", 2);
        Receiver("FunkcjeRozliczenia")("wprowadzZaplateDoDokumentu");
    });
    std::this_thread::sleep_for(500ms);
    holder.resume();
    EXPECT_TRUE(holder.succeeds());
    EXPECT_TRUE(deletion.succeeds());
    EXPECT_TRUE(payment.succeeds());
    // The payment of 50 that is left and the new one of 40 make 90. If the deletion's sum, taken
    // before the 40, were written last, the entry would show 50.
    EXPECT_EQ(rowsOf(dokument), R"({{{50.00, 90.00}}, {{StoD("20240512"), 50.00}, {StoD("20240305"), 40.00}}})");
}

TEST_P(StoppedDeletion, OfAReversalLetsGoOfItsEntryBeforeItSpreadsWhatNoPaymentCoveredAndAPaymentMeanwhileEnds) {
    // Payments cover 30 of the reversal's 40, so that its deletion spreads them again once the entry is gone.
    ASSERT_TRUE(elsewhere([] {
        addRow("DZIENNIK",
               entry({{"NUMER_DOK", "FV 9"}, {"UID", "A9"}, {"BRUTTO", 100}, {"WARTOSC_Z", 40}, {"STORNO", true}}));
        addRow("DZIENNIK", entry({{"NUMER_DOK", "FV 9"}, {"BRUTTO", 50}, {"WARTOSC_Z", 20}}));
        pay(30, now, {{"NUMER_DOK", "FV 9"}});
    }));
    // The file carries the pause between the processes: the host's method creates it and waits
    // until the test removes it.
    const std::string paused = root() + "/paused";
    ChildProcess deletion([&] {
        Module host;
        host.defineClass("EdycjaWpisu", [&](ClassBuilder& c) {
            c.method("usunZalaczniki", [&] {
                replaceFile(paused, "");
                while (pathExists(paused))
                    std::this_thread::sleep_for(10ms);
            });
        });
        deleteFirst("FV 9");
    });
    ASSERT_TRUE(eventually([&] { return pathExists(paused); }));
    // The second entry's paid amount becomes a payment, whose spreading changes the reversal's share: it waits for
    // the entry that the deletion holds.
    ChildProcess payment([] {
        const RowView entry = standOn("DZIENNIK", 2);
        Receiver("FunkcjeRozliczenia")("wprowadzZaplateDoDokumentu");
    });
    std::this_thread::sleep_for(500ms);
    removeFile(paused);
    // If the deletion still held its entry while it spreads, each process could wait for a row of
    // the other, and neither would end.
    EXPECT_TRUE(deletion.succeeds());
    EXPECT_TRUE(payment.succeeds());
    // The reversal took the payment of 30 with it. The 20 that the second entry showed as paid has
    // become a payment with the entry's date, and is again all that the entry shows.
    EXPECT_EQ(rowsOf("FV 9"), R"({{{50.00, 20.00}}, {{StoD("20240305"), 20.00}}})");
}

}  // namespace
}  // namespace vostrel
