/*
 * Checks the queries on the fixed asset register: month codes, the bar set by assets of other
 * years, suspended months, asset values, sums of write-offs, document numbers and sale details.
 * Tests using the fixture put an asset, its documents and its write-offs into the tables of 2023
 * and 2024 and then compare the answers. Several queries visit other years or monthly snapshots,
 * so these tests also check that the current year and data folder are back afterwards, even after
 * an error.
 */
#include "fixedassets/asset_fixture.hpp"
#include "platform/morwal/dictionary.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/text.hpp"
#include "platform/storage/dbf/dbf_storage.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const Receiver documents("FunkcjeSrodkowTrwalych");
const Receiver numbers("NumerDokumentuSrodkaTrwalego");

TEST(MonthCodes, CarryIntoTheYearAndAreNamed) {
    // A plain number counts months from January of the given year, so 25 with 2023 is January
    // 2025. A date or a six-digit code carries its own year, and 0 or other text gives an empty
    // code.
    const std::tuple<Value, const char*, const char*> cases[] = {
        {12, "202312", "202401"},       {25, "202501", "202502"}, {0, "", ""}, {Date(2024, 5, 9), "202405", "202406"},
        {"202412", "202412", "202501"}, {"rok", "", ""},
    };
    for (const auto& [month, code, next] : cases) {
        EXPECT_EQ(depreciation("NumerycznyMiesiacAmortyzacji", month, 2023), code);
        EXPECT_EQ(depreciation("NastepnyNumerycznyMiesiacAmortyzacji", month, 2023), next);
    }
    EXPECT_EQ(depreciation("SlownyMiesiacAmortyzacji", "202403"), "Marzec 2024");
    // A missing month is taken as January and one that is too large as December.
    EXPECT_EQ(depreciation("SlownyMiesiacAmortyzacji", "2024"), "Styczeń 2024");
    EXPECT_EQ(depreciation("SlownyMiesiacAmortyzacji", "2024" + std::string(50, '9')), "Grudzień 2024");
}

TEST(AssetDocuments, AreBarredByOtherYearsUnlessTheFirmIgnoresThem) {
    ScriptedUser user;
    // The argument false keeps the first query from showing its message. That is why the failures
    // below begin with the later years, and the earlier years follow only from the separate call.
    const auto barred = [] {
        return Value(Array{documents("istniejaSrodkiTrwaleWPoprzednichLatach", false),
                           documents("istniejaSrodkiTrwaleWNastepnychLatach")});
    };
    eval("oFirma:srodkiTrwaleWPoprzednichLatach := oFirma:srodkiTrwaleWNastepnychLatach := 3");
    EXPECT_EQ(barred(), (Array{true, true}));
    documents("istniejaSrodkiTrwaleWPoprzednichLatach");
    EXPECT_THAT(user.failures, ElementsAre(HasSubstr("trwałych w kolejnych"), HasSubstr("trwałych w poprzednich")));

    eval("oFirma:srodkiTrwaleWOstatnimRokuWystepowaniaZlikwidowane := .T.");
    // The liquidation flag lifts the bar of the earlier years only; the firm setting below lifts
    // both.
    EXPECT_EQ(barred(), (Array{false, true}));
    eval("oUstawieniaFirmy:ST_IIL := .T.");
    EXPECT_EQ(barred(), (Array{false, false}));
}

using Register = AssetTest;
ON_BOTH_STORAGES(Register);

TEST_P(Register, DescribesAnAsset) {
    standOnAsset({{"SEZON", "TTT      TT"}, {"CZEST_O", "K"}});
    // Counts the months marked T: three at the start and two at the end.
    EXPECT_EQ(depreciation("liczbaMiesiecy"), 5);
    EXPECT_EQ(depreciation("CzestotliwoscOdpisu"), "kwartalna");
    EXPECT_EQ(depreciation("CzestotliwoscOdpisu", ""), "");
    // No WSST row has been added here, so the limit is a number too high to be reached.
    EXPECT_EQ(depreciation("limitDeMinimis"), 999'999'999);
    EXPECT_EQ(depreciation("tabela", 2024, 0, "SRODKI"), KatalogKorzenia() + "2024\\SRODKI");
    EXPECT_EQ(depreciation("tabela", 2024, 3, "AMORTYZ"), KatalogKorzenia() + "2024\\ST-03\\AMORTYZ");

    ScriptedUser user;
    eval("Diagnostyka():wlaczona := .T.");
    // Without a month the path is that of the year folder, as for month 0. An unexpected table
    // name leaves a trace but still gets a path.
    EXPECT_EQ(depreciation("tabela", 2024, NIL, "WSST"), KatalogKorzenia() + "2024\\WSST");
    EXPECT_THAT(user.traces, ElementsAre(HasSubstr("Nieprawidłowa tabela WSST")));
}

TEST_P(Register, AsksTheNearestYearWithDataAboutASuspension) {
    addYears({2026});
    std::vector<int> loaded;
    Module application;
    // Takes the place of the function that loads the firm and notes the year of each load. 2024
    // comes back with no suspended months, any other year with January and December suspended.
    application.function("WybierzTaFirme", [&] {
        loaded.push_back(RokKsiegowy());
        // The year 2026 loads normally in the round for 2030, where the list was cleared first. It
        // fails only in the last call, which starts with two loads still noted.
        if (RokKsiegowy() == 2026 && loaded.size() > 2)
            throw RuntimeError("cannot load");
        eval(RokKsiegowy() == 2024 ? "oFirma:zawieszoneMiesiace := {}" : "oFirma:zawieszoneMiesiace := {1, 12}");
    });
    const auto asks = [&](int year, int month, bool suspended, const std::vector<int>& years) {
        loaded.clear();
        EXPECT_EQ(depreciation("CzyFirmaZawieszona", year, month), suspended) << year << '/' << month;
        EXPECT_EQ(loaded, years);
    };

    // 2025 has no data and takes its answer from 2024, which is already loaded, so nothing is
    // loaded.
    asks(2025, 5, false, {});
    asks(2023, 5, false, {2023, 2024});
    // May itself is not suspended in 2023, so the true answer comes from a month at the edge of
    // that year. The second load brings 2024 back.
    asks(2019, 5, true, {2023, 2024});
    asks(2030, 5, true, {2026, 2024});
    // Month 0 of 2024 is December 2023.
    asks(2024, 0, true, {2023, 2024});

    EXPECT_EQ(errorOf([] { depreciation("CzyFirmaZawieszona", 2026, 1); }), "cannot load");
    // The failed load must not leave the program in 2026.
    EXPECT_EQ(loaded.back(), 2024);
    EXPECT_EQ(KatalogDanych(), yearFolder(2024));
}

TEST_P(Register, ValuesAnAssetByItsDocumentsOfAllYears) {
    standOnAsset();
    addDocument("MT", {2023, 7, 1}, {{"WARTOSC", 1000}, {"ROZLICZ", true}});
    addDocument("PK", {2023, 8, 1}, {{"ZM_WINWEN", -200}});
    addDocument("MT", {2023, 9, 1}, {{"WARTOSC", 500}, {"ROZLICZ", true}});
    addDocument("MT", {2024, 1, 1}, {{"WARTOSC", 30}, {"ROZLICZ", true}});
    addDocument("LT", {2024, 2, 1}, {{"WARTOSC", 4000}});
    const ExpectAreaKept kept;

    // 10,000 + 1,000 - 200 + 500 + 30; the LT document does not count here. A date leaves out the
    // documents before it, and the one on that very day still counts.
    EXPECT_EQ(depreciation("WartoscPoczatkowaPelna", number(), 10000, Date()), 11330);
    EXPECT_EQ(depreciation("WartoscPoczatkowaPelna", number(), 10000, Date(2024, 1, 1)), 10030);
    // Here the LT document is deducted: 100 + 1,330 - 4,000 is below zero, and the value stops at
    // 0.
    EXPECT_EQ(depreciation("WartoscPoczatkowa", number(), 100, Date()), 0);
    EXPECT_EQ(depreciation("WartoscPoczatkowa", " ", 100, Date()), 0);
    EXPECT_EQ(depreciation("WartoscPoczatkowa", NIL, 100, Date()), 0);
    // Only 1,000 and 30 are added. The 500 of September is settled too, but it follows the
    // unsettled PK of August, and counting within a year ends at the first unsettled document.
    EXPECT_EQ(depreciation("WartoscPoczatkowaRozliczona", number(), 10000, NIL), 11030);
    EXPECT_EQ(depreciation("WartoscInwentarzowaRozliczona", number(), 10000, 30, Date()), 11000);
    // 10,000 + 1,330 - 4,000 - 30.
    EXPECT_EQ(depreciation("WartoscInwentarzowa", number(), 10000, 30, Date()), 7300);
    EXPECT_EQ(depreciation("WartoscInwentarzowa", number(), 10000, 9000, Date()), 0);
}

TEST_P(Register, ValuesAnAssetByASnapshotsOwnDocuments) {
    standOnAsset();
    addDocument("MT", {2023, 1, 1}, {{"WARTOSC", 5}});
    addDocument("MT", {2024, 6, 1}, {{"WARTOSC", 9999}});
    makeFolder(yearFolder(2024) + "ST-03");
    // Snapshot tables are DBF files in the ST-03 folder, whichever storage the test runs on, and
    // are created here with the layout of the yearly table.
    const auto addToSnapshot = [](const char* table, const Fields& fields) {
        const std::string path = depreciation("tabela", 2024, 3, table).text();
        createDbfTable(nativePath(path + ".dbf"), XDLTABLE(table).layout);
        (void)RECAPPEND(*OTWORZZBIOR(path), fields);
    };
    addToSnapshot("SRODKI", {{"NR_INWEN", number()}, {"WART_POCZ", 1000}, {"UMORZENIE", 300}});
    addToSnapshot("DOKUMENT", {{"NR_INWEN", number()}, {"DOKUMENT", "MT"}, {"WARTOSC", 50}});
    const ExpectAreaKept kept;

    // 1,000 + 5 from 2023 + 50 from the snapshot - 300. The 9,999 in the yearly table of 2024
    // stays out, and the space before the number does no harm.
    EXPECT_EQ(depreciation("WartoscInwentarzowaSrodkaTrwalego", ' ' + number(), "202403"), 755);
    EXPECT_EQ(depreciation("WartoscInwentarzowaSrodkaTrwalego", "other", "202403"), NIL);
    // A month without a snapshot and a text that is no month code both give NIL rather than an
    // error.
    for (const char* code : {"202304", "", "marzec", "..\\..\\202403"})
        EXPECT_EQ(depreciation("WartoscInwentarzowaSrodkaTrwalego", number(), code), NIL) << code;
    makeFolder(yearFolder(2024) + "ST-04");
    // A snapshot that exists but cannot be read is an error naming the table, so that it is not
    // mistaken for a missing one.
    replaceFile(nativePath(depreciation("tabela", 2024, 4, "SRODKI").text() + ".dbf"), "not a table");
    EXPECT_THAT(errorOf([&] { depreciation("WartoscInwentarzowaSrodkaTrwalego", number(), "202404"); }),
                HasSubstr("SRODKI"));
    EXPECT_EQ(RokKsiegowy(), 2024);
    EXPECT_EQ(KatalogDanych(), yearFolder(2024));
}

TEST_P(Register, SumsWriteOffsWithTheEarliestOpeningBalanceAndEachYearsCostShare) {
    const RowView asset = standOnAsset({{"KUP", true}, {"KUP_PROC", 50}});
    EXPECT_EQ(depreciation("OstatniMiesiacAmortyzacji"), 0);
    EXPECT_EQ(depreciation("BylaAmortyzacjaDlaSrodka", number()), false);
    addDocument("BO", {2023, 1, 1}, {{"UMORZENIE", 3000}});
    addDocument("BO", {2024, 1, 1}, {{"UMORZENIE", 3600}});
    addWriteOff(2023, 12, 600);
    addWriteOff(2024, 2, 100.01_dec);
    addWriteOff(2024, 1, 300.01_dec);

    EXPECT_EQ(depreciation("WartoscOdpisowAmortyzacyjnychWRoku", number()), 400.02_dec);
    // The share is rounded for each write-off: 50.01 + 150.01 = 200.02, whereas half of the total
    // would be 200.01.
    EXPECT_EQ(depreciation("WartoscOdpisowAmortyzacyjnychWRoku", number(), NIL, true), 200.02_dec);
    // 3,000 + 600 + 400.02. The opening balance of 2024 already contains the first two amounts, so
    // adding it would count them twice.
    EXPECT_EQ(depreciation("WartoscOdpisowAmortyzacyjnychDoRokuWlacznie", number()), 4000.02_dec);
    // The share of 50% is set on the asset of 2024 only, so the 600 of 2023 and the opening
    // balance count in full.
    EXPECT_EQ(depreciation("WartoscOdpisowAmortyzacyjnychDoRokuWlacznie", number(), 2024, true), 3800.02_dec);
    for (const int year : {2023, 2024})
        addRow("AMORTYZ", {{"NR_INWEN", "GONE"}, {"MSC_AMO", 1}, {"WARTOSC", 10}}, year);
    EXPECT_EQ(depreciation("WartoscOdpisowAmortyzacyjnychDoRokuWlacznie", "GONE", NIL, true), 10);
    EXPECT_EQ(depreciation("OstatniMiesiacAmortyzacji"), 2);
    EXPECT_EQ(depreciation("BylaAmortyzacjaDlaSrodka", number()), true);
    // This query goes by DATA_OAM of the current asset, not by the rows in AMORTYZ, and so stays
    // false until the date is set.
    EXPECT_EQ(depreciation("BylaAmortyzacja"), false);
    asset.set("DATA_OAM", Date(2024, 2, 29));
    EXPECT_EQ(depreciation("BylaAmortyzacja"), true);
}

TEST_P(Register, NumbersItsDocumentsInOneSeriesAYear) {
    ScriptedUser user;
    EXPECT_EQ(numbers("zrob", 2024, 5, 123, "X"), "123/2024");
    // The year is the part after the first slash, here 1, and a short year is placed in this
    // century.
    EXPECT_EQ(numbers("rok", "OT/1/2024"), 2001);
    EXPECT_EQ(numbers("doWyszukiwania", " 15/2024 "), padRight("15/2024", 30));
    EXPECT_EQ(numbers("walidujFormat", "NNNNN/RRMM", 1), false);
    EXPECT_THAT(user.failures, ElementsAre(HasSubstr("formatu numeru dokumentu środka trwałego")));

    // The key is the kind, the year, two zeros where a month could stand and the number in five
    // digits. Month 7 leaves no mark, as the series runs through the year.
    EXPECT_EQ(documents("kluczDokumentu", 2024, "X", 7, 15), "X20240000015");
    EXPECT_EQ(documents("kluczDokumentu", 2024, "X"), "X202400");
    standOn("DOKUMENT", {{"NUMER_DOK", "15/21"}});
    // With no year or number given, both are read from the current document: 15/21 gives 2021 and
    // 15.
    EXPECT_EQ(documents("kluczDokumentu", NIL, ""), "20210000015");
}

TEST_P(Register, GivesTheEInvoiceOfTheLastSale) {
    standOnAsset();
    EXPECT_EQ(documents("informacjeODokumencieSprzedazy", number()), (Array{"", ""}));
    addDocument("LT", {2024, 1, 1}, {{"KSEF_TYP", "BFK"}});
    addDocument("LT", {2024, 2, 1}, {{"KSEF_TYP", "OFF"}, {"KSEF_REF", "R"}});
    addDocument("PK", {2024, 3, 1}, {});
    // The last LT document counts, not the last document. Both values come padded to the width of
    // their fields.
    EXPECT_EQ(documents("informacjeODokumencieSprzedazy", number()),
              (Array{XDLFILL("OFF", "DOKUMENT", "KSEF_TYP"), padRight("R", 36)}));
}

}  // namespace
}  // namespace vostrel
