/*
 * Tests exchange rates against the euro, looked up through Kursy with a KursyEBC object as the
 * source. Each test serves a series of observations, looks up a day and checks the answer, made of
 * rate, table and date, together with the requests sent.
 */
#include "download_fixture.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;

class EcbDownload : public DownloadTest {
protected:
    static std::string series(const std::string& code) { return "/service/data/EXR/D." + code + ".EUR.SP00.A"; }

    void observe(const std::string& code, const std::vector<std::pair<Date, std::string>>& observations) {
        std::string xml = "<m:GenericData xmlns:m='m' xmlns:g='g'><m:DataSet><g:Series>";
        for (const auto& [day, rate] : observations)
            xml += "<g:Obs><g:ObsDimension value='" + day.toIso() + "'/><g:ObsValue value='" + rate + "'/></g:Obs>";
        server.serve(series(code), xml + "</g:Series></m:DataSet></m:GenericData>");
    }

    Value lookUp(const char* code, Date day) const {
        return rates("pobierz", code, day, NIL, NIL, eval("KursyEBC():new()"));
    }
};
ON_BOTH_STORAGES(EcbDownload);

TEST_P(EcbDownload, ADayWithoutARateTakesTheNextWhichAllSourcesThenShare) {
    // The observations are out of order. Saturday takes the nearest later day, Monday with 0.82,
    // and not Friday, but the answer still names Saturday.
    const Date saturday(2024, 1, 20);
    observe("GBP", {{saturday + 3, "0.83"}, {saturday - 1, "0.81"}, {saturday + 2, "0.82"}});
    EXPECT_EQ(lookUp("gbp", saturday), (Array{0.82_dec, "", saturday}));
    // A new source object is made for each lookup, so the single request shows that the class
    // keeps the answer. initClass makes it forget.
    EXPECT_EQ(lookUp("GBP", saturday), (Array{0.82_dec, "", saturday}));
    EXPECT_THAT(server.requests(), ElementsAre(series("GBP") + "?startPeriod=2024-01-01&endPeriod=2024-01-27"));
    EXPECT_EQ(storedRates(), Array());

    observe("GBP", {{saturday + 7, "0.87"}});
    eval("KursyEBC():initClass()");
    EXPECT_EQ(lookUp("GBP", saturday), (Array{0.87_dec, "", saturday}));
}

TEST_P(EcbDownload, TheZlotyIsAskedForTheEuroIsNotAndStoredRatesDoNotCount) {
    addRow("KURS", {{"WALUTA", "PLN"}, {"DATA", friday}, {"KURS", 9}});
    observe("PLN", {{friday - 1, "4.3"}, {friday, "NaN"}});
    EXPECT_EQ(lookUp("EUR", friday), (Array{1, "", friday}));
    // An empty code means the zloty. NaN is no rate and no later day exists, so the lookup falls
    // back to Thursday and names that day.
    EXPECT_EQ(lookUp("", friday), (Array{4.3_dec, "", friday - 1}));
    // The range starts with the month and ends a week after the day asked for, but not after
    // today.
    EXPECT_EQ(server.requests().back(), series("PLN") + "?startPeriod=2024-05-01&endPeriod=2024-05-10");

    observe("PLN", {{friday, "4.4"}});
    EXPECT_EQ(lookUp("ZŁ", friday), (Array{4.4_dec, "", friday}));
}

TEST_P(EcbDownload, AnEmptyAnswerIsAFailureAndACodeCannotChangeTheRequest) {
    server.serve(series("A+B?"), "");
    // The code is upper-cased and percent-encoded in the request, while the message shows it as
    // typed.
    EXPECT_EQ(lookUp("a+b?", friday), (Array{0, "", friday}));
    EXPECT_THAT(server.requests(), ElementsAre(::testing::StartsWith(series("A%2BB%3F"))));
    EXPECT_THAT(user.failures, ElementsAre("Nie można pobrać kursu walut a+b? z dnia 10-05-2024"));
}

}  // namespace
}  // namespace vostrel
