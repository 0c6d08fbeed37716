/*
 * Checks how invoice numbers are built from a format, read back, validated and kept without gaps.
 * The format comes from the FIRMA settings of the year concerned, or from a default that depends
 * on TYP_NUMER, and is remembered for each firm once it has been found. Tests of plain formatting
 * need no firm; the others run on both storages, which differ in where the settings of a year are
 * looked up. The order of reading and changing a setting matters, because a remembered format
 * hides later changes.
 */
#include "platform/runtime/files.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/text.hpp"
#include "support/firm.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

const Receiver numbers("NumerFaktury");
// This is the default format with a month. The leading blank belongs to it and is returned by the
// format message, but does not appear in a finished number.
constexpr const char* monthly = " NNNNN/MM/RRRR/CCCCCCCCC";

TEST(NumberFormat, PutsTheMembersInPlaceOfTheirTokens) {
    // Capital N fills with zeros, small n does not: NNNNN gives 00012 and nnn gives 12. At most
    // five letters form the number, so a sixth N stays as text, as does the R before YYYY. Slashes
    // left at the end by an empty third member are dropped, while a hyphen is kept.
    const std::array<const char*, 3> cases[] = {
        {monthly, "", "00012/03/2024"},         {monthly, " RR-NN ", "00012/03/2024/RR-NN"},
        {"FV/nnn/mm/YY", "", "FV/12/3/24"},     {"NNNNN-RRRR-CCCCCCCCC", "", "00012-2024-"},
        {"NNNNNN/RYYYY//", "", "00012N/R2024"},
    };
    for (const auto& [format, third, expected] : cases)
        EXPECT_EQ(numbers("zrob", 2024, 3, 12, third, format), expected) << format;
}

TEST(NumberFormat, ReadsTheMembersBackFromAnyText) {
    // Separators in the text need not be those of the format. A number takes at most as many
    // digits as its token, so 123456 is read as 12345. The third member ends at a slash or after
    // nine characters, counted as letters and not bytes. Two-digit years are placed after 2000,
    // which is why an unreadable year gives 2000, while an unreadable number or month gives 0. The
    // lone N in "N7" is plain text.
    const std::tuple<const char*, const char*, Array> cases[] = {
        {"00012/03/2024/ŻÓŁW/CD", monthly, {12, 3, 2024, "ŻÓŁW"}},
        {"00012/03/2024/ABCDEFGHIJKL", monthly, {12, 3, 2024, "ABCDEFGHI"}},
        {"12-3-24", "nnnnn/mm/RR", {12, 3, 2024, ""}},
        {"R2024/00012", "RYYYY/NNNNN", {12, 0, 2024, ""}},
        {"00012/2403", "NNNNN/RRMM", {12, 3, 2024, ""}},
        {"123456/2024", "NNNNN/RRRR", {12345, 0, 2000, ""}},
        {"N7/0012/24", "N7/NNNN/RR", {12, 0, 2024, ""}},
        {"//--\xFF/////", monthly, {0, 0, 2000, ""}},
        {"12/2024", "", {0, 0, 2000, ""}},
    };
    for (const auto& [text, format, expected] : cases) {
        Array members;
        // Each member is asked for separately, so each message has to parse the text by itself.
        for (const char* member : {"numer", "miesiac", "rok", "trzeciCzlon"})
            members.add(numbers(member, text, format));
        EXPECT_EQ(Value(members), expected) << text;
    }
}

TEST(NumberFormat, IsRefusedWithTheFirstRuleThatItBreaks) {
    // The middle value is the preferred numbering: 1 needs a month in the format and 0 forbids it.
    // NNNNN/RRRR is therefore refused for 1 here and accepted for 0 below. ASSERT_EQ ends the test
    // if a format is accepted, before back() could be called on an empty list of failures.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"N/RRRR", 0, R"(Pole formatu numeru faktury musi zawierać numer faktury (od 2 do 5 znaków "N" lub "n")"},
        {"NNNNN", 0, "Pole formatu numeru faktury musi zawierać przynajmniej rok"},
        {"NNNNN/RRRRR", 1, R"(Pole formatu numeru faktury nie może zawierać "RRRRR")"},
        {"NNNNN/RRRR", 1, "Ponieważ wybrana została preferowana numeracja faktur odrębna"},
        {"MM/NNNNN/RRRR", 0, "Jeżeli użyty jest miesiąc"},
        {"nn/YYMM", 0, "Jeżeli użyty jest miesiąc"},
    };
    ScriptedUser user;
    for (const auto& [format, type, message] : cases) {
        ASSERT_EQ(numbers("walidujFormat", format, type), false) << format;
        EXPECT_THAT(user.failures.back(), StartsWith(message));
    }
    EXPECT_EQ(numbers("walidujFormat", "NNNNN/RRRR", 0), true);
    EXPECT_EQ(numbers("walidujFormat", "NNNNN/RRMM", 1), true);
    EXPECT_EQ(numbers("walidujFormat", "nn/mm-YYYY", 1), true);
}

using InvoiceNumbers = FirmTest;
ON_BOTH_STORAGES(InvoiceNumbers);

TEST_P(InvoiceNumbers, FollowEachYearsOwnSettings) {
    // The current year, 2024, has a numbering type but no format and gets the monthly default;
    // 2023 has its own format without a month. 2020 has no settings at all and gets the yearly
    // default.
    addRow("FIRMA", {{"TYP_NUMER", 1}});
    addRow("FIRMA", {{"FORMAT_FA", "nn/RR"}}, 2023);

    EXPECT_EQ(numbers("format"), monthly);
    EXPECT_EQ(numbers("format", 2020), "    NNNNN/RRRR/CCCCCCCCC");
    EXPECT_EQ(numbers("formatZawieraMiesiac", 2023), false);
    EXPECT_EQ(numbers("zrob", 2023, 3, 12, ""), "12/23");
    // The index has four digits of year, two of month and five of number. A format without a month
    // puts 00 in its place, so March 2023 gives 20230000012. With no number passed, the last part
    // is left out.
    EXPECT_EQ(numbers("indeks", 2024, 3), "202403");
    EXPECT_EQ(numbers("indeks", 2023, 3, 12), "20230000012");
    EXPECT_EQ(Receiver("FunkcjeMagazynu")("kluczFaktury", 2024, 3, 12), "20240300012");

    // The year comes from the invoice number, "7/22", and not from the year in which the row is
    // stored. An empty number gives eleven zeros, so the index keeps its length.
    const RowView invoice = standOn("OBROTYD", {{"FAKTURA", "7/22"}}, 2023);
    EXPECT_EQ(numbers("rok"), 2022);
    EXPECT_EQ(numbers("indeks"), "20220000007");
    invoice.set("FAKTURA", "");
    EXPECT_EQ(numbers("indeks"), "00000000000");
}

TEST_P(InvoiceNumbers, AreSetInTheDatabaseOrInTheYearsOwnFile) {
    addYears({2022});
    addRow("FIRMA", {{"FORMAT_FA", "nn/RR"}}, 2022);
    // Removing the table of 2022 leaves a firm on files with the default format. A firm on SQL
    // still finds its row in the database.
    if (!onSql())
        removeFile(yearFolder(2022) + "FIRMA.dbf");
    EXPECT_EQ(numbers("zrob", 2022, 3, 12, ""), onSql() ? "12/22" : "00012/2022");
}

TEST_P(InvoiceNumbers, AreReadAgainWhileTheYearHasNoFormat) {
    // An empty format is not remembered, so the one set next is seen at once. From then on it is:
    // after the change to NNN/RR the number is still 12/24 and not 012/24.
    const RowView firm = standOn("FIRMA", {{"TYP_NUMER", 2}});
    EXPECT_EQ(numbers("zrob", 2024, 3, 12), "");
    EXPECT_EQ(numbers("preferowanaNumeracja"), 2);
    firm.set("FORMAT_FA", "NN/RR");
    EXPECT_EQ(numbers("zrob", 2024, 3, 12), "12/24");
    firm.set({{"FORMAT_FA", "NNN/RR"}, {"TYP_NUMER", 0}});
    EXPECT_EQ(numbers("zrob", 2024, 3, 12), "12/24");

    // The database holds the settings of an SQL firm, whose year folders have no table files.
    addRow("FIRMA", {{"FORMAT_FA", "nn/RR"}}, 2023);
    // 2023 has not been asked for yet, so nothing remembered can hide the missing table. On SQL
    // the format returns with its column width, 45 characters.
    if (!onSql())
        dropTable("FIRMA");
    EXPECT_EQ(numbers("format", 2023), onSql() ? padRight("nn/RR", 45) : "    NNNNN/RRRR/CCCCCCCCC");
}

TEST_P(InvoiceNumbers, AreRememberedForEachFirmApart) {
    standOn("FIRMA", {{"FORMAT_FA", "A/NN/RR"}});
    // This first call makes the program remember the format. Without it, the row changed next
    // would be read after the firm is opened again, and the last check would fail.
    EXPECT_EQ(numbers("zrob", 2024, 1, 1), "A/01/24");
    currentRow().set("FORMAT_FA", "changed");

    const TemporaryFolder other;
    createFirm(other.path(), {2024}, GetParam());
    openFirm(other.path());
    EXPECT_EQ(numbers("zrob", 2024, 1, 1), "00001/2024");
    openFirm(root());
    EXPECT_EQ(numbers("zrob", 2024, 1, 1), "A/01/24");
}

TEST_P(InvoiceNumbers, MayBeChangedOnceWhileTheYearHasNoDocuments) {
    // The document lies in 2023, so the current year still has none and the question may be asked.
    standOn("OBROTYD", {{"NUMER", 1}}, 2023);
    const ExpectAreaKept kept;
    ScriptedUser user;
    // One answer is enough: the second call returns false without asking, which the single
    // recorded question confirms. The sample in the question is number 12 in the current year's
    // format.
    user.willAnswer({ScriptedUser::yes});

    EXPECT_EQ(numbers("sprawdzCzyMoznaZmienic"), true);
    EXPECT_EQ(numbers("sprawdzCzyMoznaZmienic"), false);
    EXPECT_THAT(user.questions, ElementsAre(HasSubstr("Przykład:\r\n00012/2024\r\n")));
    EXPECT_THAT(user.hostArguments, ElementsAre(Array{"Numeracja faktur oraz dokumentów magazynowych"}));
}

TEST_P(InvoiceNumbers, AreNotOfferedForChangeAfterTheFirstDocument) {
    // Unlike a document of 2023, one in the current year rules the change out before any question
    // is asked.
    standOn("OBROTYD", {{"NUMER", 1}});
    const ExpectAreaKept kept;
    ScriptedUser user;
    EXPECT_EQ(numbers("sprawdzCzyMoznaZmienic"), false);
    EXPECT_THAT(user.questions, ElementsAre());
}

TEST_P(InvoiceNumbers, WarnOfAGapAmongTheLastFourOfTheirSeries) {
    // Declared before the module, since the methods defined there keep a reference to it.
    std::vector<std::string> asked;
    Module application;
    for (const std::string series : {"NumeracjaFaktur", "NumeracjaFakturRR", "NumeracjaParagonow"})
        application.defineClass(series, [&asked, series](ClassBuilder& c) {
            // Reports only 11 as free and records each query, which shows both the series chosen
            // and how far back the check goes.
            c.method("wolny", [&asked, series](int, const Value&, int, int number) {
                asked.push_back(series + ' ' + std::to_string(number));
                return number == 11;
            });
        });
    ScriptedUser user;
    const auto check = [&](const char* number, bool outsideSeries, const char* symbol) {
        return numbers("sprawdzCzyZachowanaCiaglosc", number, outsideSeries, symbol, false);
    };

    // Numbers outside the series and the symbol PZ pass without a query. For KRR the check begins
    // at the number itself and stops at 1. For 15 it covers 15 to 12 and misses the free 11.
    EXPECT_EQ(check("00012/2024", true, "FA "), true);
    EXPECT_EQ(check("00012/2024", false, "PZ "), true);
    EXPECT_EQ(check("00002/2024", false, "KRR"), true);
    EXPECT_THAT(asked, ElementsAre("NumeracjaFakturRR 2", "NumeracjaFakturRR 1"));
    EXPECT_EQ(check("00015/2024", false, "FA "), true);

    // Without arguments the current document is used. LPARA sends this WZ to the series of
    // receipts, and 14 reaches back to 11, the free number. The warning repeats the third member,
    // A.
    standOn("OBROTYD", {{"FAKTURA", "00014/2024/A"}, {"SYMBOL", "WZ"}, {"LPARA", true}});
    EXPECT_EQ(numbers("sprawdzCzyZachowanaCiaglosc"), false);
    EXPECT_EQ(asked.back(), "NumeracjaParagonow 11");
    EXPECT_THAT(user.failures, ElementsAre(StartsWith("Pominięto paragon 00011/2024/A. Proszę sprawdzić")));
    EXPECT_THAT(user.failureTitles, ElementsAre("Ostrzeżenie"));
}

}  // namespace
}  // namespace vostrel
