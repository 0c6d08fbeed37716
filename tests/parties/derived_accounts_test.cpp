/*
 * Checks the account numbers that are computed from a NIP, and when a number is worth storing. A
 * number equal to the computed one is stored as empty, and reading an empty field computes it
 * again.
 */
#include "support/firm.hpp"

namespace vostrel {
namespace {

const Receiver microAccount("MikroRachunek");
const Receiver contributionAccount("NRS");

constexpr const char* nip = "111-111-11-11";
constexpr const char* microNumber = "74101000712222111111111100";
constexpr const char* contributionNumber = "31600000020260011111111111";

TEST(DerivedAccount, NeedsTenCharactersOfANip) {
    EXPECT_EQ(microAccount("generuj", nip), microNumber);
    EXPECT_EQ(contributionAccount("generuj", nip), contributionNumber);
    // Dashes are dropped before the ten characters are counted, but a PL prefix is not, so that
    // text has twelve and is refused.
    for (const char* refused : {"11111111111", "PL1111111111", ""})
        EXPECT_EQ(microAccount("generuj", refused), "") << refused;
}

TEST(DerivedAccount, IsStoredUnlessItIsExactlyTheDerivedNumber) {
    EXPECT_EQ(microAccount("doZapisu", microNumber, nip), "");
    EXPECT_EQ(contributionAccount("doZapisu", contributionNumber, nip), "");
    // The comparison is exact: grouping blanks or one trailing blank make it the partner's own
    // number, kept as typed.
    for (const char* own : {"74 1010 0071 2222 1111 1111 1100", "74101000712222111111111100 ", contributionNumber})
        EXPECT_EQ(microAccount("doZapisu", own, nip), own);
}

using PartnersAccounts = FirmTest;
ON_BOTH_STORAGES(PartnersAccounts);

TEST_P(PartnersAccounts, ComeFromTheirOwnFieldsOrElseFromTheNip) {
    const RowView partner = standOn("WSPOLNIK", {{"NIP", nip}, {"NRS", "12 3456"}});
    EXPECT_EQ(microAccount("pobierz"), microNumber);
    EXPECT_EQ(contributionAccount("pobierz"), partner.text("NRS"));
    // A blank account that is given wins over the row's "12 3456" and leads to the computed
    // number; leaving it out reads the row.
    EXPECT_EQ(contributionAccount("pobierz", "  "), contributionNumber);
    EXPECT_EQ(microAccount("pobierz", NIL, "123"), "");
    EXPECT_EQ(microAccount("doZapisu", microNumber), "");
}

TEST_P(PartnersAccounts, NeedNoFieldForAValueThatIsGiven) {
    dropFields("WSPOLNIK", {"MIKRO_R"});
    standOn("WSPOLNIK", {{"NIP", nip}});
    // The empty text must keep MIKRO_R from being read, because the table lacks that field here.
    EXPECT_EQ(microAccount("pobierz", ""), microNumber);
}

}  // namespace
}  // namespace vostrel
