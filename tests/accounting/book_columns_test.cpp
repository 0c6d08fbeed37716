/*
 * Checks how book column codes map to shown numbers and to positions in a list of choices, and
 * which entries count as sales or purchases. The layout in `oFirma().rodzajPKPiR` drives both, so
 * the tests set it before they send a message. The mappings are tried in both directions.
 */
#include "entries.hpp"

namespace vostrel {
namespace {

TEST(BookColumns, AreShownAndOfferedByTheLayout) {
    struct Case {
        int layout;
        std::vector<int> shown;  ///< of the codes from 7 on
        std::vector<int> offered;
    };
    // `shown` lists the numbers for codes 7, 8, 9 and so on, with 0 for a code that has no column.
    // In layout 4, code 7 is shown as 9 and code 12 not at all. Layouts 0 and 5 have no columns.
    for (const auto& [layout, shown, offered] :
         {Case{1, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0}, {0, 7, 8, 10, 11, 12, 13, 14, 16}},
          {2, {7, 8, 9, 10, 11, 0, 12, 13, 14, 15, 0}, {0, 7, 8, 10, 11, 13, 14, 16}},
          {3, {7, 8, 9, 10, 11, 0, 12, 13, 14, 15, 16}, {0, 7, 8, 10, 11, 13, 14, 16, 17}},
          {4, {9, 10, 11, 12, 13, 0, 14, 15, 16, 17, 18}, {0, 7, 8, 10, 11, 13, 14, 16, 17}},
          {0, {0}, {}},
          {5, {0}, {}}}) {
        SCOPED_TRACE(layout);
        oFirma().rodzajPKPiR = layout;
        for (int code = 7; const int number : shown) {
            EXPECT_EQ(entries("kolumnaKsiazki", code), number);
            // Several codes may share the number 0, so it leads back to no code.
            EXPECT_EQ(entries("kolumnaKsiazkiDoBd", number), number == 0 ? 0 : code);
            ++code;
        }
        int position = 0;
        for (const int code : offered) {
            // Positions count from 1, and the first choice is code 0: in layout 1, position 2
            // holds code 7 and position 4 holds code 10.
            EXPECT_EQ(entries("kolumnaKsiazkiPole2Bd", ++position), code);
            EXPECT_EQ(entries("kolumnaKsiazkiBd2Pole", code), position);
        }
        EXPECT_EQ(entries("kolumnaKsiazkiPole2Bd", position + 1), 0);
        EXPECT_EQ(entries("kolumnaKsiazkiPole2Bd", 0), 0);
        // No layout here offers code 9, and a code that is not offered falls back to position 1.
        EXPECT_EQ(entries("kolumnaKsiazkiBd2Pole", 9), 1);
        EXPECT_EQ(answersTo({"kolumnaKsiazki", "kolumnaKsiazkiDoBd", "kolumnaKsiazkiBd2Pole", "kolumnaKsiazkiPole2Bd"}),
                  (Array{0, 0, 1, 0}));
    }
}

struct EntryKinds : FirmTest {
    /// For each value of a field from 0 on: "s" for a sale, "p" for a purchase, "-" for neither.
    static std::string kindsBy(const char* field, int last) {
        const RowView entry = standOn("WPISY", Fields());
        std::string kinds;
        for (int value = 0; value <= last; ++value) {
            entry.set(field, value);
            const bool sale = entries("dokumentSprzedazowy").logical();
            // An entry that claims to be both gives "!", which no expected string contains, so the
            // overlap fails the test.
            kinds += entries("dokumentZakupowy").logical() ? (sale ? '!' : 'p') : (sale ? 's' : '-');
        }
        return kinds;
    }
};
ON_BOTH_STORAGES(EntryKinds);

TEST_P(EntryKinds, GoByTheRegisterInAFirmThatPaysVat) {
    EXPECT_EQ(kindsBy("REJESTR", 8), "-spppppp-");
    oFirma().vat = false;
    EXPECT_EQ(kindsBy("REJESTR", 8), "---------");
}

TEST_P(EntryKinds, GoByWhereTheEntryIsBooked) {
    // The index in a string is the column code: in layout 1, codes 7 and 8 are sales and 10 to 15
    // purchases. The other book layouts leave out 12 and take in 16.
    for (const auto& [layout, kinds] : {std::pair{1, "-------ss-pppppp--"},
                                        {2, "-------ss-pp-pppp-"},
                                        {3, "-------ss-pp-pppp-"},
                                        {4, "-------ss-pp-pppp-"},
                                        {5, "------------------"}}) {
        oFirma().rodzajPKPiR = layout;
        EXPECT_EQ(kindsBy("KSIEGA", 17), kinds) << layout;
    }
    oFirma().rodzajPKPiR = 3;
    // The flat rate overrules the layout: codes 10 and below, down to 1, are all revenue, though
    // layout 3 has 10 as a purchase.
    oFirma().ryczalt = true;
    EXPECT_EQ(kindsBy("KSIEGA", 10), "-ssssssssss");
}

}  // namespace
}  // namespace vostrel
