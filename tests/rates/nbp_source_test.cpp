/*
 * Checks how exchange rates are fetched from a test server, either through an API path for one
 * currency and day or from table files named in a yearly listing. A test publishes answers, asks
 * for a rate and then often reads the server's request log, which shows what was fetched and what
 * was kept from before. A found rate comes back with its table number, -1 means there is no rate,
 * and NIL follows a server error. One receiver lives through each test, so what it keeps carries
 * over from one question to the next.
 */
#include "download_fixture.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;

class NbpDownload : public DownloadTest {
protected:
    // Makes the firm quote HUF per 100 units; the tests add no such row for other currencies,
    // whose rates come out per single unit.
    NbpDownload() { addRow("WALUTA", {{"WALUTA", "HUF"}, {"PRZELICZ", 100}}); }

    // Has to run before publishTable and timesAsked, which build their paths from the folder set
    // here.
    void chooseFiles(const std::string& site = "/static") {
        eval("Opcje:AktualizacjaKursyZrodlo := '" + server.address() + site + "'");
        folder = site + "/dane/kursy/xml/";
    }

    // The text mixes forms on purpose: a letter in ISO-8859-2, decimal commas, a code in lower
    // case and a position without a przelicznik, which then counts as 1.
    void publishTable(const std::string& name, const std::string& number = "<numer_tabeli>N</numer_tabeli>") {
        server.serve(
            folder + name + ".xml",
            "<?xml version='1.0' encoding='ISO-8859-2'?><tabela_kursow>" + number +
                "<pozycja><nazwa_waluty>w\xEAgierski</nazwa_waluty><przelicznik>100</przelicznik>"
                "<kod_waluty>HUF</kod_waluty><kurs_sredni>1,4188</kurs_sredni></pozycja>"
                "<pozycja><przelicznik>100</przelicznik><kod_waluty>JPY</kod_waluty><kurs_sredni>3,35</kurs_sredni></"
                "pozycja>"
                "<pozycja><kod_waluty>eur</kod_waluty><kurs_sredni>4,32</kurs_sredni></pozycja></tabela_kursow>");
    }

    Value ask(const char* code, Date day = friday) const { return bank("Pobierz", code, day); }
    auto timesAsked(const std::string& file) const { return std::ranges::count(server.requests(), folder + file); }

    const Receiver bank = eval("KursyNBP():new()");
    std::string folder;
};
ON_BOTH_STORAGES(NbpDownload);

TEST_P(NbpDownload, TheApiQuotesOneUnitInJsonOrXml) {
    // 0.011347 for one forint becomes 1.1347 for the firm's 100.
    publish("huf", friday, "0.011347", "N");
    EXPECT_EQ(ask("huf"), (Array{1.1347_dec, "N"}));
    // The same path now answers in XML, and the new rate shows that the earlier API answer was not
    // kept.
    server.serve(apiPath("huf", friday),
                 "<ExchangeRatesSeries><Rates><Rate><No>X</No><Mid>0.0112</Mid></Rate></Rates></ExchangeRatesSeries>");
    EXPECT_EQ(ask("HUF"), (Array{1.12_dec, "X"}));
    EXPECT_FALSE(user.busy);
}

TEST_P(NbpDownload, TheCodeChoosesTheTableAndCannotLeaveItsSegment) {
    // This address is not asked: all four codes still go to API paths on the test server.
    eval("Opcje:AktualizacjaKursyZrodlo := 'http://elsewhere.example'");
    for (const char* code : {"AFN", "ZMW", "XYZ", "../?"})
        EXPECT_EQ(ask(code), -1);
    EXPECT_THAT(server.requests(),
                ElementsAre("/api/exchangerates/rates/b/afn/2024-05-10", "/api/exchangerates/rates/b/zmw/2024-05-10",
                            apiPath("xyz", friday), apiPath("%2E%2E%2F%3F", friday)));
}

TEST_P(NbpDownload, TheWorkersBodyOnlyMakesTheRequest) {
    publish("eur", friday, "4.3", "N");
    EXPECT_EQ(bank("pobierzHTMLWatek", "EUR", friday, "A"), NIL);
    EXPECT_THAT(server.requests(), ElementsAre(apiPath("eur", friday)));
    EXPECT_THAT(user.activities, ::testing::IsEmpty());
}

TEST_P(NbpDownload, OneTableFileServesEveryCurrencyInTheFirmsQuotingUnits) {
    chooseFiles();
    // The listing opens with a byte order mark. The literal is split after it because the next
    // character, a, is a hex digit and would be read as part of the escape. Of the two names for
    // the day, the one that begins with a is used.
    server.serve(folder + "dir.txt",
                 "\xEF\xBB\xBF"
                 "a090z240510\r\nb019z240510\r\n");
    publishTable("a090z240510");
    EXPECT_EQ(ask("HUF"), (Array{1.4188_dec, "N"}));
    // 3.35 for 100 yen, with no unit set by the firm, gives 0.0335 for one.
    EXPECT_EQ(ask("JPY"), (Array{0.0335_dec, "N"}));
    EXPECT_EQ(ask("EUR"), (Array{4.32_dec, "N"}));
    EXPECT_EQ(ask("USD"), -1);
    EXPECT_EQ(ask("EUR", friday - 1), -1);
    EXPECT_THAT(server.requests(), ElementsAre(folder + "dir.txt", folder + "a090z240510.xml"));
}

TEST_P(NbpDownload, AnEarlierYearHasItsOwnListingWhoseLinesCannotLeaveTheirFolder) {
    chooseFiles("/www");
    // A name is matched by its first letter and its closing date, so the third line passes for
    // 2023-01-03; its slash and dots are then escaped in the request.
    server.serve(folder + "dir2023.txt", "c001z230102\na001z230102\na/../230103");
    publishTable("a001z230102", "");
    // Without a table number the rate comes back alone, not in a pair.
    EXPECT_EQ(ask("EUR", Date(2023, 1, 2)), 4.32_dec);
    ask("EUR", Date(2023, 1, 3));
    EXPECT_EQ(server.requests().back(), folder + "a%2F%2E%2E%2F230103.xml");
}

TEST_P(NbpDownload, AListingThatEndsTooEarlyIsFetchedAgainInTheNextHour) {
    chooseFiles();
    server.serve(folder + "dir.txt", "a089z240509\r\n");
    EXPECT_EQ(ask("EUR"), -1);
    server.serve(folder + "dir.txt", "a089z240509\r\na090z240510\r\n");
    publishTable("a090z240510");
    // At 12:59 the hour of the first fetch is not over, so the short listing still answers
    // although the server has a longer one.
    fixClock({friday, std::chrono::minutes(12 * 60 + 59)});
    EXPECT_EQ(ask("EUR"), -1);

    fixClock({friday, std::chrono::hours(13)});
    // A day the kept listing already covers causes no new fetch, even in the next hour.
    ask("EUR", friday - 2);
    EXPECT_EQ(timesAsked("dir.txt"), 1);
    EXPECT_EQ(ask("EUR"), (Array{4.32_dec, "N"}));
}

TEST_P(NbpDownload, NeitherAFailureNorAnErrorPageIsKeptAsAListing) {
    chooseFiles();
    EXPECT_EQ(ask("EUR"), -1);
    server.serve(folder + "dir.txt", "down", 500);
    EXPECT_EQ(ask("EUR"), NIL);
    server.serve(folder + "dir.txt", "a090z240510");
    publishTable("a090z240510");
    EXPECT_EQ(ask("EUR"), (Array{4.32_dec, "N"}));
}

TEST_P(NbpDownload, TheEleventhTableFileDisplacesTheOthers) {
    chooseFiles();
    std::string listing;
    for (int day = 10; day <= 20; ++day) {
        listing += "a001z2404" + std::to_string(day) + '\n';
        publishTable("a001z2404" + std::to_string(day));
    }
    server.serve(folder + "dir.txt", listing);
    // Days 10 to 19 fill the ten places, and the second 10 is answered from them. Day 20 clears
    // them, so 19 is fetched again while 20 stays; the order of this list is what the counts below
    // rest on.
    for (const int day : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 10, 20, 19, 20})
        ask("EUR", Date(2024, 4, day));
    EXPECT_EQ(timesAsked("a001z240410.xml"), 1);
    EXPECT_EQ(timesAsked("a001z240419.xml"), 2);
    EXPECT_EQ(timesAsked("a001z240420.xml"), 1);
}

}  // namespace
}  // namespace vostrel
