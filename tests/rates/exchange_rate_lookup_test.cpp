/*
 * Tests the whole path of a rate lookup: the day asked for, the download, the stored KURS row and
 * the step back to the previous day. A day without a rate leads on to an earlier one, whereas a
 * failed download ends the lookup with rate 0 and a message. Most answers are compared as an array
 * of rate, table and date, where the date is the day at which the lookup stopped.
 */
#include <csignal>
#include <thread>

#include "download_fixture.hpp"
#include "platform/runtime/signal.hpp"
#include "support/child_process.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Has no rate today, and a bare 2 on any other day.
struct OwnSource final : Object {
    std::string_view className() const override { return "WlasneKursy"; }
    Value receive(std::string_view /*message*/, Arguments arguments) override {
        // The second argument is the day. A negative rate means there is none, which sends the
        // lookup one day back.
        return arguments[1] == today() ? -1 : 2;
    }
};

class LookupAndDownload : public DownloadTest {
protected:
    static int store(Date day, const Decimal& rate) {
        return addRow("KURS", {{"WALUTA", "EUR"}, {"DATA", day}, {"KURS", rate}, {"TABELA", "stored"}});
    }
};
ON_BOTH_STORAGES(LookupAndDownload);

TEST_P(LookupAndDownload, SomeAnswersNeedNoBank) {
    EXPECT_EQ(rates("pobierz", "PLN"), (Array{1, "", friday}));
    EXPECT_EQ(rates("pobierz", "   "), (Array{0, "", friday}));
    EXPECT_EQ(rates("pobierz", "EUR", Date()), (Array{0, "", Date()}));
    // The fifth argument limits how many days are tried. With 0 not even the zloty gets its rate
    // of 1.
    EXPECT_EQ(rates("pobierz", "PLN", NIL, NIL, 0), (Array{0, "", friday}));
    // By default eight days are tried, here friday + 10 down to friday + 3. All lie in the future,
    // so no request is sent and the date ends one day further back.
    EXPECT_EQ(rates("pobierz", "EUR", friday + 10), (Array{0, "", friday + 2}));
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(user.activities, IsEmpty());
}

TEST_P(LookupAndDownload, StoredRatesServeForAWeekWhenDownloadsAreOff) {
    writeSettings("[Aktualizacja]\nKursy=Nie\n");
    store(friday - 7, 4.3_dec);
    // A stored 0 is no rate, so the lookup passes over this row to the one a week old.
    store(friday - 1, 0);
    EXPECT_EQ(rates("AktualizujZInternetu"), false);
    EXPECT_EQ(rates("pobierz", "EUR"), (Array{4.3_dec, "stored", friday - 7}));
    // The eight days end at friday - 6, one short of the stored rate.
    EXPECT_EQ(rates("pobierz", "EUR", friday + 1), (Array{0, "", friday - 7}));
    EXPECT_EQ(rates("pobierz", "EUR", Array{friday - 7, friday + 1}), (Array{0, "", friday - 7}));
    EXPECT_EQ(rates("pobierz", "EUR", friday, NIL, 2), (Array{0, "", friday - 2}));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_P(LookupAndDownload, ASundayTakesFridaysRateUnderOneWindowAndStoresIt) {
    publish("eur", friday - 7, "4.3215", "86/A");
    standOn("WPISY", {{"WALUTA", "USD"}});
    const ExpectAreaKept kept;

    EXPECT_EQ(rates("pobierz", "EUR", friday - 5), (Array{4.3215_dec, "86/A", friday - 7}));
    EXPECT_EQ(storedRates(), (Array{Value(Array{"EUR", friday - 7, 4.3215_dec, "86/A"})}));
    // One request each for Sunday, Saturday and Friday.
    EXPECT_EQ(server.requests().size(), 3);
    EXPECT_EQ(std::ranges::count(user.activities, nullptr, &Activity::cancel), 2) << "made once, then described";
    EXPECT_EQ(user.activities.back().text, "Trwa pobieranie tabeli kursów średnich NBP na dzień 03-05-2024");
    EXPECT_FALSE(user.busy);
}

TEST_P(LookupAndDownload, ADownloadRefreshesTheStoredRateWhichServesWhenTheBankHasNone) {
    store(friday, 4);
    // Nothing is published for this day yet, so the stored row serves. The later download
    // overwrites that row and adds no second one.
    EXPECT_EQ(rates("pobierz", "EUR"), (Array{4, "stored", friday}));

    publish("eur", friday, "4.3", "90/A");
    eval("Diagnostyka():wlaczona := .T.");
    EXPECT_EQ(rates("pobierz", "EUR", friday + 2), (Array{4.3_dec, "90/A", friday}));
    EXPECT_EQ(storedRates(), (Array{Value(Array{"EUR", friday, 4.3_dec, "90/A"})}));
    EXPECT_THAT(user.traces, ElementsAre("Nie można pobrać kursu z przyszłości 12-05-2024",
                                         "Nie można pobrać kursu z przyszłości 11-05-2024",
                                         R"({"rates":[{"no":"90/A","mid":4.3}]})"));
}

TEST_P(LookupAndDownload, ARateForOneUnitOfASmallCurrencyIsStoredWithAllItsDigits) {
    publish("idr", friday, "0.00024789", "90/A");
    const Value downloaded = rates("pobierz", "IDR");
    EXPECT_EQ(downloaded, (Array{0.00024789_dec, "90/A", friday}));
    // With downloads off the second answer comes from KURS, so equal answers show that storing
    // lost no digit.
    writeSettings("[Aktualizacja]\nKursy=Nie\n");
    EXPECT_EQ(rates("pobierz", "IDR"), downloaded);
}

TEST_P(LookupAndDownload, AFailureIsShownAndEndsTheLookupWhateverIsStored) {
    store(friday - 1, 4);
    server.serve(apiPath("eur", friday - 1), "down", 503);
    // Today merely has no rate, so the lookup goes on to Thursday, where status 503 ends it. The
    // rate stored for that very day is not used.
    EXPECT_EQ(rates("pobierz", "EUR"), (Array{0, "", friday - 1}));
    EXPECT_THAT(user.failures, ElementsAre("Nie można pobrać kursu walut EUR z dnia 09-05-2024"));
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_FALSE(user.busy);
}

TEST_P(LookupAndDownload, AGarbledAnswerIsADayWithoutARate) {
    publish("eur", friday - 1, "4.3", "89/A");
    // Unreadable answers and rates that are no number, negative or too large all count as a
    // missing rate, so Thursday's is taken without a message. The same holds for status 404 below.
    for (const char* garbled : {"{", "{}", R"({"rates":[]})", R"({"rates":[{"mid":"x"}]})", R"({"rates":[{"mid":-4}]})",
                                R"({"rates":[{"mid":1e20}]})", "<html>", "<a/>", "\xFF\xFE"}) {
        server.serve(apiPath("eur", friday), garbled);
        EXPECT_EQ(rates("pobierz", "EUR"), (Array{4.3_dec, "89/A", friday - 1})) << garbled;
    }
    server.serve(apiPath("eur", friday), "404 NotFound - Not Found - Brak danych", 404);
    EXPECT_EQ(rates("pobierz", "EUR"), (Array{4.3_dec, "89/A", friday - 1}));
    EXPECT_EQ(storedRates().array().size(), 1);
    EXPECT_THAT(user.failures, IsEmpty());
}

TEST_P(LookupAndDownload, ARefusedConnectionIsAFailureThatStoresNothing) {
    std::string closed;
    {
        // The server is gone at the end of this block, which leaves an address where nothing
        // listens.
        const LoopbackServer gone;
        closed = gone.address();
    }
    std::ofstream(root() + "/Ustawienia.ini") << "[Adresy]\nNBP_API=" << closed << '\n';
    store(friday - 1, 4);
    EXPECT_EQ(rates("pobierz", "EUR"), (Array{0, "", friday}));
    EXPECT_THAT(user.failures, ElementsAre("Nie można pobrać kursu walut EUR z dnia 10-05-2024"));
    EXPECT_EQ(storedRates().array().size(), 1);
    EXPECT_FALSE(user.busy);
}

TEST_P(LookupAndDownload, TheDefaultSourceKeepsADaysTableFileUntilTheClassStartsAgain) {
    // This address selects the bank's table files: dir.txt names the table whose last digits are
    // the day, 240510, and decimals are written with a comma.
    eval("Opcje:AktualizacjaKursyZrodlo := '" + server.address() + "/static'");
    server.serve("/static/dane/kursy/xml/dir.txt", "a090z240510\r\n");
    server.serve("/static/dane/kursy/xml/a090z240510.xml",
                 "<tabela_kursow><pozycja><kod_waluty>EUR</kod_waluty><kurs_sredni>4,32</kurs_sredni></pozycja>"
                 "<pozycja><kod_waluty>USD</kod_waluty><kurs_sredni>4,01</kurs_sredni></pozycja></tabela_kursow>");
    EXPECT_EQ(rates("pobierz", "EUR"), (Array{4.32_dec, "", friday}));
    EXPECT_EQ(rates("pobierz", "USD"), (Array{4.01_dec, "", friday}));
    // One request for the list and one for the table; USD is read from the table already kept.
    // initClass drops both, hence four requests later.
    EXPECT_EQ(server.requests().size(), 2);
    rates("initClass");
    rates("pobierz", "EUR");
    EXPECT_EQ(server.requests().size(), 4);
}

TEST_P(LookupAndDownload, CancellingGivesUpOneDayWhoseLateAnswerGoesNowhere) {
    publish("eur", friday, "9.9", "late");
    publish("eur", friday - 1, "4.3", "89/A");
    server.hold(apiPath("eur", friday));
    std::jthread canceller;
    user.onActivity = [&](const Activity& window) {
        // Thursday's window is tested first, so that it releases the held answer instead of
        // starting another cancellation. By then Friday has been given up, and its 9.9 must be
        // neither returned nor stored.
        if (window.text.ends_with("09-05-2024"))
            server.release(apiPath("eur", friday));
        else if (window.cancel)
            canceller = std::jthread([this, button = window.cancel] {
                // Waits until the request has arrived, so that a download under way is cancelled.
                server.awaitRequests(1);
                button->set();
            });
    };

    EXPECT_EQ(rates("pobierz", "EUR"), (Array{4.3_dec, "89/A", friday - 1}));
    EXPECT_EQ(storedRates().array().size(), 1);
    EXPECT_THAT(user.failures, IsEmpty());
}

TEST_P(LookupAndDownload, AnyObjectMayBeTheSourceAndTheCallersWindowStaysUp) {
    const Value window = eval("OknoOczekiwania():new()");
    // A source passed in is asked even for PLN, so the rate is 2 and not 1. The window belongs to
    // the caller, and the lookup must not close it.
    EXPECT_EQ(rates("pobierz", "PLN", NIL, window, NIL, std::make_shared<OwnSource>()), (Array{2, "", friday - 1}));
    EXPECT_EQ(storedRates(), (Array{Value(Array{"PLN", friday - 1, 2, ""})}));
    EXPECT_TRUE(user.busy);
}

using RateTable = FirmTest;
ON_BOTH_STORAGES(RateTable);

TEST_P(RateTable, ARowThatAnotherWorkstationHoldsKeepsItsRateAndTheNewOneIsAnswered) {
    const Date day(2020, 1, 2);
    const auto storeAndHold = [&] {
        // The lock needs a name to last until the process stops itself on the next line; an
        // unnamed one would be released at once.
        const Lock held = FORCERECLOCK(standOn("KURS", {{"WALUTA", "EUR"}, {"DATA", day}, {"KURS", 4}}));
        std::raise(SIGSTOP);
    };
    const ChildProcess other(storeAndHold);
    // The lookup may start only when the other process has stopped, since the row is surely locked
    // from then on.
    other.awaitStop();

    EXPECT_EQ(Receiver("Kursy")("pobierz", "EUR", day, NIL, NIL, std::make_shared<OwnSource>()), (Array{2, "", day}));
    EXPECT_EQ(rowsOf("KURS", {"KURS"}), eval("{{4}}"));
}

}  // namespace
}  // namespace vostrel
