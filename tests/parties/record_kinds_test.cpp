/*
 * Checks three small decisions, each taken from a given value or else from the current row: the
 * kind of a vehicle, whether a title code marks a cooperating person, and whose record it is.
 */
#include "support/firm.hpp"

namespace vostrel {
namespace {

const Receiver vehicle("Pojazd");
const Receiver person("OsobaWspolpracujaca");

using RecordKinds = FirmTest;
ON_BOTH_STORAGES(RecordKinds);

TEST_P(RecordKinds, AVehicleIsNamedByTheGivenCodeOrElseByItsRecord) {
    standOn("POJAZD", {{"RODZAJ", 3}});
    EXPECT_EQ(vehicle("rodzaj"), "Motocykl");
    EXPECT_EQ(vehicle("rodzaj", 1), "Do 900 cm3");
    EXPECT_EQ(vehicle("rodzaj", 2), "Powyżej 900 cm3");
    EXPECT_EQ(vehicle("rodzaj", 4), "Motorower");
    // A fraction is not rounded to a neighbouring kind, so 1.5 is neither 1 nor 2.
    for (const Value& other : Array{0, 5, -1, 1.5_dec})
        EXPECT_EQ(vehicle("rodzaj", other), "Inny") << other;
}

TEST_P(RecordKinds, ACooperatingPersonIsToldByTheStartOfTheTitleCode) {
    standOn("WSPOLNIK", {{"KOD_T_UB", "051100"}});
    EXPECT_EQ(person("toOsobaWspolpracujaca"), true);
    // In "10511" the wanted digits stand one place too late.
    for (const char* other : {"051000", "10511", ""})
        EXPECT_EQ(person("toOsobaWspolpracujaca", other), false) << other;
}

TEST_P(RecordKinds, ARecordCountsWithThePersonItNamesOrWithEverybody) {
    standOn("WSPOLNIK", {{"WSP_PESEL", "55831500124"}});
    EXPECT_EQ(person("doliczDo", " 55831500124 "), true);
    EXPECT_EQ(person("doliczDo", "50470400354"), false);
    EXPECT_EQ(person("doliczDo", "558-315-001-24"), false);
    // A blank PESEL in the record means everybody. A given one is compared after trimming blanks,
    // but dashes are not removed.
    EXPECT_EQ(person("doliczDo", "50470400354", "   "), true);
}

}  // namespace
}  // namespace vostrel
