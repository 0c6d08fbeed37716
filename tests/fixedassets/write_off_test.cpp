/*
 * Checks the monthly write-off calculation, the message przelicz, from the amounts of each method
 * to what is stored on the asset and its documents. Most tests stand on a fresh asset worth 12,000
 * that loses 100 a month, change a few fields, run one or more months and compare the returned
 * array with the stored rows. A storing run changes the asset and marks the documents it has taken
 * in as settled, and the two must go together. The last three tests check this with killed
 * processes, locked records and damaged data.
 */
#include <csignal>
#include <thread>

#include "fixedassets/asset_fixture.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/files.hpp"
#include "support/child_process.hpp"
#include "support/scripted_user.hpp"
#include "support/tables_by_hand.hpp"

namespace vostrel {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

class WriteOffs : public AssetTest {
protected:
    // Array positions count from 1, so this is the amount. After it come the depreciation before
    // this write-off, the kind, the de minimis total used and whether the month is suspended.
    // Without store the asset and documents are left as they are.
    static Decimal writeOff(int month, bool store = false) {
        return depreciation("przelicz", 2024, month, store).array().at(1).number();
    }

    static Value stored(const RowView& asset) {
        return Array{asset.number("WART_INWEN"), asset.number("UMORZENIE"), asset.date("DATA_OAM")};
    }

    // Write-offs normally begin in the month after the asset is taken into use, so March itself
    // gives 0 and April would be the first.
    static inline const FieldValue inMarch{"DATA_PRZ", Date(2024, 3, 15)};
};
ON_BOTH_STORAGES(WriteOffs);

TEST_P(WriteOffs, FollowTheAssetsMethodAndReliefs) {
    const FieldValue summer{"SEZON", "   TTTTTT"};
    // The plain asset gives 12,000 * 10% / 12 = 100. The 30% relief gives 3,600, and in proportion
    // it is shared over the rest of the year: 9/12 or 2,700 from 15 March, 10/12 or 3,000 from the
    // 1st. The six season months share 1,200 as 200 each, or 100 by twelfths. With 100.50 left,
    // the odd 0.50 is taken along instead of staying behind.
    const std::tuple<const char*, Fields, int, Decimal, int> cases[] = {
        {"linear", {{"WSKAZNIK", 1.4_dec}}, 5, 140, 1},
        {"fixed amount", {{"AMORTYZ", 2}, {"MIES_OA", 77}}, 12, 77, 2},
        {"month of taking into use", {inMarch}, 3, 0, 1},
        {"before it, without a first month", {inMarch}, 2, 100, 1},
        {"before it, with a relief", {inMarch, {"TRZY", true}}, 2, 0, 1},
        {"before the first month", {{"MIES_NAMOR", "202404"}}, 3, 0, 1},
        {"30%", {inMarch, {"TRZY", true}, {"STO", true}}, 3, 3600, 3},
        {"a given amount", {inMarch, {"STO", true}, {"WART_100", 5000}}, 3, 5000, 3},
        {"in proportion", {inMarch, {"PROPORCJA", true}}, 3, 2700, 3},
        {"in proportion, from the 1st", {{"DATA_PRZ", Date(2024, 3, 1)}, {"PROPORCJA", true}}, 3, 3000, 3},
        {"all at once", {inMarch, {"AMORTYZ", 3}}, 3, 12000, 3},
        {"what is left of it", {{"AMORTYZ", 3}, {"UMORZENIE", 11000}}, 1, 1000, 3},
        {"in season", {summer}, 4, 200, 1},
        {"in season, by twelfths", {summer, {"SEZONR", true}}, 9, 100, 1},
        {"out of season", {summer}, 10, 0, 1},
        {"the last part", {{"UMORZENIE", 11960}}, 1, 40, 1},
        {"with a small remainder", {{"UMORZENIE", 11899.50_dec}}, 1, 100.50_dec, 1},
        {"no method", {{"AMORTYZ", 0}}, 1, 0, 0},
        {"not depreciated, so not balanced", {{"BRAK_AMO", true}, {"WART_POCZ", 1000}, {"ST_AMORT", 7}}, 12, 0, 1},
        {"garbled texts", {{"MIES_NAMOR", "1x-.ż"}, {"SEZON", "żółć"}}, 12, 100, 1},
    };
    for (const auto& [name, fields, month, amount, kind] : cases) {
        standOnAsset(fields);
        // Created once the asset is in place, so that only the calculation is watched.
        const ExpectAreaKept kept;
        const Array result = depreciation("przelicz", 2024, month).array();
        EXPECT_EQ(result.at(1), amount) << name;
        EXPECT_EQ(result.at(3), kind) << name;
    }
}

TEST_P(WriteOffs, AddUpToTheYearlyAmountAtEveryFrequency) {
    // The year's amount is 70. Monthly, 11 * 5.83 = 64.13 leaves 5.87 for December; quarterly, 3 *
    // 17.49 = 52.47 leaves 17.53; yearly, the whole 70 falls in December.
    const std::tuple<const char*, Decimal, Decimal> cases[] = {
        {"M", 5.83_dec, 5.87_dec}, {"K", 17.49_dec, 17.53_dec}, {"R", 0, 70}};
    for (const auto& [frequency, march, december] : cases) {
        const RowView asset = standOnAsset({{"WART_POCZ", 1000}, {"ST_AMORT", 7}, {"CZEST_O", frequency}});
        std::vector<Decimal> months;
        // The months must be stored in order, because December makes up for what the earlier ones
        // have rounded away.
        for (int month = 1; month <= 12; ++month)
            months.push_back(writeOff(month, true));
        // This is a C++ vector counted from 0, so index 2 is March.
        EXPECT_EQ(months[2], march);
        EXPECT_EQ(months[11], december);
        EXPECT_EQ(stored(asset), (Array{930, 70, Date(2024, 12, 31)})) << frequency;
    }
}

TEST_P(WriteOffs, AreNotEvenedOutWhenTheFirmSaysSo) {
    eval("oUstawieniaFirmy:ST_AMNBAL := .T.");
    standOnAsset({{"WART_POCZ", 1000}, {"ST_AMORT", 7}, {"UMORZENIE", 994}});
    // Only 6 is left, but the setting keeps the plain 70 / 12 = 5.83 and lets 0.17 remain.
    EXPECT_EQ(writeOff(12), 5.83_dec);
}

TEST_P(WriteOffs, TakeAnImprovementFromTheNextMonthAndACorrectionAtOnce) {
    const RowView asset = standOnAsset();
    addDocument("PK", {2024, 2, 5}, {{"ZM_WUMORZ", 30}, {"ZM_WAMORT", 7}});
    addDocument("MT", {2024, 2, 10}, {{"WARTOSC", 1200}});
    addDocument("LT", {2024, 4, 1}, {});

    // The 7 of ZM_WAMORT is added to this month's amount, and the 30 of ZM_WUMORZ to the
    // depreciation before it.
    EXPECT_EQ(depreciation("przelicz", 2024, 2, true), (Array{107, 30, 1, NIL, false}));
    // A run that does not store leaves out the improvement; the storing run takes it in: 13,200 *
    // 10% / 12 = 110.
    EXPECT_EQ(writeOff(3), 100);
    EXPECT_EQ(writeOff(3, true), 110);
    // 30 + 100 + 110. The 7 is part of the amount written off in February but not of UMORZENIE.
    EXPECT_EQ(asset.number("UMORZENIE"), 240);
    EXPECT_EQ(rowsOf("DOKUMENT", {"ROZLICZ"}), (Array{Array{true}, Array{true}, Array{false}}));
}

TEST_P(WriteOffs, LeaveACorrectionToTheFirstMonthThatStores) {
    const std::tuple<const char*, Fields, int, Fields> cases[] = {
        {"before the first month", {{"MIES_NAMOR", "202404"}}, 1, {}},
        {"an unknown frequency", {{"CZEST_O", "X"}}, 1, {{"CZEST_O", "M"}}},
        {"no method", {{"AMORTYZ", 0}}, 0, {{"AMORTYZ", 1}}},
    };
    for (const auto& [name, fields, kind, later] : cases) {
        SCOPED_TRACE(name);
        const RowView asset = standOnAsset(fields);
        addDocument("PK", {2024, 2, 5}, {{"ZM_WUMORZ", 50}, {"ZM_WAMORT", 7}});

        // Nothing is stored in March, so the correction must stay unsettled. Marking it now would
        // lose it for April.
        EXPECT_EQ(depreciation("przelicz", 2024, 3, true), (Array{0, 0, kind, NIL, false}));
        EXPECT_EQ(stored(asset), (Array{0, 0, Date()}));
        asset.set(later);
        EXPECT_EQ(depreciation("przelicz", 2024, 4, true), (Array{107, 50, 1, NIL, false}));
        // UMORZENIE is 50 + 100, while WART_INWEN falls by the write-off of 100 alone.
        EXPECT_EQ(stored(asset), (Array{11'900, 150, Date(2024, 4, 30)}));
    }
    EXPECT_EQ(rowsOf("DOKUMENT", {"ROZLICZ"}), (Array{Array{true}, Array{true}, Array{true}}));
}

TEST_P(WriteOffs, TakeAnImprovementOfTheFirstYearWholeAfterAOneOff) {
    const RowView asset = standOnAsset({inMarch, {"STO", true}, {"WART_100", 12000}});
    addDocument("MT", {2024, 3, 20}, {{"WARTOSC", 500}});
    addDocument("MT", {2024, 6, 1}, {{"WARTOSC", 70}});

    // The improvement of 20 March joins the one-off amount of the same month: 12,000 + 500.
    EXPECT_EQ(writeOff(3, true), 12500);
    // The June improvement is written off whole in June itself, not from the next month in parts.
    EXPECT_EQ(depreciation("przelicz", 2024, 6, true), (Array{70, 12500, 3, NIL, false}));
    EXPECT_EQ(stored(asset), (Array{0, 12570, Date(2024, 6, 30)}));
}

TEST_P(WriteOffs, AreNotStoredForAMonthThatDoesNotExist) {
    const RowView asset = standOnAsset({{"DATA_OAM", Date(2024, 1, 31)}});
    addDocument("OT", {2024, 1, 1}, {});

    for (const int month : {0, 13})
        EXPECT_THAT(errorOf([&] { writeOff(month, true); }), ::testing::HasSubstr("od 1 do 12"));
    // The month is refused before anything is written, so the earlier date and the unsettled
    // document are as they were.
    EXPECT_EQ(stored(asset), (Array{0, 0, Date(2024, 1, 31)}));
    EXPECT_EQ(rowsOf("DOKUMENT", {"ROZLICZ"}), Array{Value(Array{false})});
}

TEST_P(WriteOffs, StayWithinTheDeMinimisLimitOfAllAssets) {
    addRow("WSST", {{"LIMITDM", 10000}});
    standOnAsset({inMarch, {"PIECDZIES", true}});
    addWriteOff(2024, 3, 9000);
    standOnAsset({inMarch, {"PIECDZIES", true}, {"WART_50", 1500}});

    // Another asset has used 9,000 of the 10,000, so only 1,000 of the 1,500 fits and the total
    // used reaches the limit.
    EXPECT_EQ(depreciation("przelicz", 2024, 3), (Array{1000, 0, 3, 10000, false}));
    // The last argument replaces the total found in the tables: 100 + 1,500 = 1,600.
    EXPECT_EQ(depreciation("przelicz", 2024, 3, false, NIL, 100), (Array{1500, 0, 3, 1600, false}));

    addDocument("MT", {2024, 5, 2}, {{"WARTOSC", 600}});
    addDocument("MT", {2024, 5, 3}, {{"WARTOSC", 1001}});
    // With 1,000 free, the 600 is taken. The 1,001 no longer fits; it is not taken in part but
    // stays unsettled.
    EXPECT_EQ(writeOff(5, true), 600);
    EXPECT_EQ(rowsOf("DOKUMENT", {"ROZLICZ"}), (Array{Array{true}, Array{false}}));
}

TEST_P(WriteOffs, AreStoredAsNoneInASuspendedMonth) {
    eval("oFirma:zawieszoneMiesiace := {2}");
    const RowView asset = standOnAsset();
    EXPECT_EQ(depreciation("przelicz", 2024, 2, true), (Array{0, 0, 1, NIL, true}));
    // A suspended month counts as done: the date moves on although nothing is written off.
    EXPECT_EQ(stored(asset), (Array{12000, 0, Date(2024, 2, 29)}));
}

TEST_P(WriteOffs, StoreNothingForAnotherYearOrAnUnknownFrequency) {
    ScriptedUser user;
    eval("Diagnostyka():wlaczona := .T.");
    const RowView asset = standOnAsset({{"CZEST_O", "X"}, {"WART_POCZ", 1000}, {"ST_AMORT", 7}});
    addDocument("OT", {2023, 6, 15}, {});

    EXPECT_EQ(errorOf([] { depreciation("przelicz", 2023, 12, true); }),
              "Nie można dokonać przeliczenia dla innego roku księgowego.");
    // Even December, which otherwise evens out the year, gives 0, and the asset is left without a
    // date.
    EXPECT_EQ(writeOff(12, true), 0);
    EXPECT_THAT(user.traces, ElementsAre(::testing::HasSubstr("Nieprawidłowa częstotliwość odpisu dla ST/1")));
    EXPECT_EQ(stored(asset), (Array{0, 0, Date()}));
    EXPECT_EQ(rowsOf("DOKUMENT", {"ROZLICZ"}, 2023), Array{Value(Array{false})});
}

TEST_P(WriteOffs, EndWhenTheValueRunsOut) {
    const FieldValue lastYear{"DATA_OAM", Date(2023, 12, 31)};
    // With DATA_OAM at the end of 2023, 1,200 left at 100 a month ends in December 2024. The full
    // 12,000 takes 120 months, to December 2033; at 99 a month it takes more than ten years and
    // gets a text instead.
    const std::pair<Fields, const char*> cases[] = {
        {{{"DATA_LIK", Date(2023, 5, 2)}}, "Maj 2023"},
        {{lastYear, {"UMORZENIE", 10800}}, "Grudzień 2024"},
        {{lastYear, {"UMORZENIE", 11900}, {"CZEST_O", "K"}}, "Marzec 2024"},
        {{{"UMORZENIE", 11900}}, "Luty 2024"},
        {{{"UMORZENIE", 11900}, {"MIES_NAMOR", "202403"}}, "Kwiecień 2024"},
        {{lastYear}, "Grudzień 2033"},
        {{lastYear, {"ST_AMORT", 9.9_dec}}, "(więcej niż 10 lat)"},
        {{lastYear, {"AMORTYZ", 0}}, "Marzec 2025"},
        {{{"BRAK_AMO", true}}, ""},
        {{lastYear, {"UMORZENIE", 12000}}, "Czerwiec 2023"},
    };
    for (const auto& [fields, expected] : cases) {
        standOnAsset(fields);
        EXPECT_EQ(depreciation("dataZakonczeniaAmortyzacji"), expected);
    }

    standOnAsset({{"UMORZENIE", 12000}, {"DATA_OAM", Date(2024, 6, 30)}});
    addWriteOff(2023, 11, 100);
    addWriteOff(2024, 2, 0);
    // The value has run out, so the answer is the month of the last write-off that was not 0, not
    // the month of DATA_OAM.
    EXPECT_EQ(depreciation("dataZakonczeniaAmortyzacji"), "Listopad 2023");

    standOnAsset();
    eval("oFirma:zawieszoneMiesiace := {12}");  // later years are taken to be as this December
    // With no month left in which anything is written off, there is no end to name.
    EXPECT_EQ(depreciation("dataZakonczeniaAmortyzacji"), "");
}

TEST_P(WriteOffs, KilledAtAnyOfItsWritesSettleTheDocumentsOnlyWithTheAssetAndDoneAgainStoreThemOnce) {
    // Each process opens the firm's files for itself, so that none shares the locks of the one that is killed.
    closeFirmDatabase();
    const auto elsewhere = [](const std::function<void()>& work) { return ChildProcess(work).succeeds(); };
    int write = 1;
    // Round n kills the process at its nth write, until a run finishes before reaching that write.
    // In this way each write of the operation is the point of interruption once.
    for (;; ++write) {
        const std::string cNumer = "ST/" + std::to_string(write);
        ASSERT_TRUE(elsewhere([&] {
            addRow("SRODKI", assetOf(cNumer));
            addRow("DOKUMENT",
                   {{"NR_INWEN", cNumer}, {"DOKUMENT", "PK"}, {"DATA_DOK", Date(2024, 2, 5)}, {"ZM_WUMORZ", 30}});
        }));
        // A round adds one row to each table, so asset and document both have the number of the
        // round as their record number.
        const int record = write;
        const auto writeOff = [&] {
            const RowView asset = standOn("SRODKI", record);
            // The caller holds the lock on the asset for the whole storing run.
            const Lock held = RECLOCK(asset);
            depreciation("przelicz", 2024, 2, true);
        };
        // False means that the run made fewer writes than this, so there is nothing further to
        // interrupt.
        if (!ChildProcess::killedAtWrite(write, writeOff))
            break;
        // The next workstation to open the firm finds both stored or neither, and stores them once if neither.
        ASSERT_TRUE(elsewhere([&] {
            openFirm(root(), RokKsiegowy());
            const auto stored = [&] {
                return Value(Array{rowsOf("DOKUMENT", {"ROZLICZ"}).array().at(record),
                                   rowsOf("SRODKI", {"UMORZENIE"}).array().at(record)});
            };
            const Value left = stored();
            // Either nothing is stored or the document is settled and UMORZENIE is 30 + 100. A
            // settled document with an unchanged asset would lose the correction, and the opposite
            // would count it twice.
            EXPECT_TRUE(left == Value(Array{Array{false}, Array{0}}) || left == Value(Array{Array{true}, Array{130}}))
                << literal(left) << " at write " << write;
            // Done again only if nothing was stored, as a second run on top of a stored one would
            // not be a retry.
            if (left == Value(Array{Array{false}, Array{0}}))
                writeOff();
            EXPECT_EQ(stored(), Value(Array{Array{true}, Array{130}})) << "at write " << write;
        }));
    }
    // Guards against an empty success: at least two runs must really have been killed.
    EXPECT_GT(write, 2);
}

TEST_P(WriteOffs, WhileOneWaitsForADocumentOtherWorkstationsWriteAndOnceLetGoItIsStored) {
    closeFirmDatabase();
    const auto elsewhere = [](const std::function<void()>& work) { return ChildProcess(work).succeeds(); };
    ASSERT_TRUE(elsewhere([] {
        addRow("SRODKI", assetOf("ST/1"));
        addRow("DOKUMENT",
               {{"NR_INWEN", "ST/1"}, {"DOKUMENT", "PK"}, {"DATA_DOK", Date(2024, 2, 5)}, {"ZM_WUMORZ", 30}});
    }));
    ChildProcess holder([] {
        const Lock held = RECLOCK(openRecord("DOKUMENT", 1));
        // The process stops itself while it holds the lock, so the document stays locked until it
        // is resumed.
        raise(SIGSTOP);
    });
    // The write-off may start only after the lock is in place, or it could finish before it has
    // anything to wait for.
    holder.awaitStop();
    ChildProcess writeOff([] {
        standOn("SRODKI", 1);
        depreciation("przelicz", 2024, 2, true);
    });
    // Gives the write-off time to reach the locked document.
    std::this_thread::sleep_for(500ms);
    // A waiting write-off must not keep the others out: this row has to go in while it still
    // waits, and the asset must still be unchanged.
    ASSERT_TRUE(elsewhere([] { addRow("KLIENT", {{"NAZWA_SKR", "INNY"}}); }));
    EXPECT_EQ(rowsOf("SRODKI", {"UMORZENIE"}), Array{Value(Array{0})});
    holder.resume();
    EXPECT_TRUE(holder.succeeds());
    EXPECT_TRUE(writeOff.succeeds());
    EXPECT_EQ(rowsOf("DOKUMENT", {"ROZLICZ"}), Array{Value(Array{true})});
    EXPECT_EQ(rowsOf("SRODKI", {"UMORZENIE"}), Array{Value(Array{130})});
}

TEST_P(WriteOffs, StoppedByADamagedDocumentLeaveTheDocumentsBeforeItUnsettledAndTheNextAssetIsStored) {
    standOnAsset();
    addDocument("PK", Date(2024, 1, 5), {{"ZM_WUMORZ", 30}});
    addDocument("MT", Date(2024, 1, 10), {});
    // As another program wrote it.
    if (onSql()) {
        // 30 February cannot be read as a date. It is written straight into the storage, past the
        // program's own field access.
        runSql("UPDATE DOKUMENT SET DATA_DOK = '20240230' WHERE DOKUMENT = 'MT'");
    } else {
        const std::string table = *findPath(dbfTablePath(root() + "/2024", "DOKUMENT"));
        patchFile(table, fieldOffset(table, 2, "DATA_DOK"), "20240230");
    }
    EXPECT_THROW(depreciation("przelicz", 2024, 1, true), RuntimeError);
    const auto settled = [] { return Value(rowsOf("DOKUMENT", {"ROZLICZ"}).array().at(1)); };
    // The PK came first and was sound, but without a stored asset it must not count as settled.
    EXPECT_EQ(settled(), Value(Array{false}));
    EXPECT_EQ(rowsOf("SRODKI", {"UMORZENIE"}), Value(Array{Array{0}}));

    standOnAsset();
    depreciation("przelicz", 2024, 1, true);
    EXPECT_EQ(rowsOf("SRODKI", {"UMORZENIE"}), (Array{Array{0}, Array{100}}));
    // The stored run for the second asset must not carry along a settlement left over from the
    // failed one.
    EXPECT_EQ(settled(), Value(Array{false}));
}

}  // namespace
}  // namespace vostrel
