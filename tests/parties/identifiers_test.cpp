/*
 * Checks how tax, personal and bank account numbers are normalised, verified and read. Most tests
 * send one message with a table of texts, and a wrong answer is reported without stopping the
 * rest. Malformed input mostly gives an empty or false answer, while a wrong argument to the
 * remainder calculation raises an error.
 */
#include "support/messages.hpp"

namespace vostrel {
namespace {

struct Case {
    const char* given;
    Value expected;
};

void expectAnswers(const Receiver& receiver, const char* message, std::initializer_list<Case> cases) {
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(receiver(message, given), expected) << message << " of " << given;
}

const Receiver nip("NIP");
const Receiver pesel("PESEL");
const Receiver iban("IBAN");

TEST(Nip, ChecksTheTenthDigitOfTheTextAsGiven) {
    // The weighted sum of the first nine digits modulo 11 must equal the tenth. In 0000000030 the
    // 3 has weight 7, and 21 leaves 10, which no digit can match; taking it as 0 would wrongly
    // accept the number.
    expectAnswers(nip, "crc",
                  {{"1111111111", true},
                   {"5260250274", true},
                   {"1111111112", false},
                   {"111-111-11-11", false},
                   {"0000000030", false},  // remainder 10
                   {"Ą111111116", true},   // a letter is one character and counts as 0
                   {"", false}});
}

TEST(Nip, DropsSeparatorsAndOnlyThePolishPrefix) {
    // Separators go first, so "P L" becomes a prefix that can be dropped. That happens only when
    // the second argument is true.
    EXPECT_EQ(nip("normalizuj", "P L 111-111-11-11", true), "1111111111");
    EXPECT_EQ(nip("normalizuj", "PL 111-111-11-11"), "PL1111111111");
    EXPECT_EQ(nip("tenSam", "PL1111111111", "111-111-11-11"), true);
    EXPECT_EQ(nip("tenSam", "DE1111111111", "1111111111"), false);
    // The key keeps its prefix and is padded to 17 characters.
    EXPECT_EQ(nip("klucz", "PL111-111-11-11"), "PL1111111111     ");
}

TEST(Pesel, ReadsTheDateOfBirthWithItsCentury) {
    // The century is added to the month: 80 for the 1800s, 20 for the 2000s, 40 for the 2100s, 60
    // for the 2200s. So 83 is March 1855 for year 55, and 32 is December 2012 for year 12. Six
    // digits suffice, and an impossible day such as 30 February gives an empty date.
    expectAnswers(pesel, "data",
                  {{"55831500124", Date(1855, 3, 15)},
                   {"121231", Date(1912, 12, 31)},
                   {"123231", Date(2012, 12, 31)},
                   {"50470400354", Date(2150, 7, 4)},
                   {"01610100249", Date(2201, 1, 1)},
                   {"00023000000", Date()},
                   {"12-131", Date()},
                   {"12123", Date()}});
    EXPECT_EQ(pesel("data"), Date());
}

TEST(Pesel, NormalisesChecksAndTellsTheSex) {
    expectAnswers(pesel, "normalizuj", {{"558-315 001-24", "55831500124"}, {"99999999999", ""}, {"5583150012", ""}});
    expectAnswers(pesel, "crc", {{"50470400354", true}, {"00000000000", true}, {"99999999999", false}, {"0", false}});
    // The tenth digit decides, even for K and odd for M: 55831500124 has 2 there. A letter in that
    // place or a missing eleventh digit gives a blank.
    expectAnswers(pesel, "plec",
                  {{"55831500124", "K"}, {"50470400354", "M"}, {"504704003X4", " "}, {"5047040035", " "}});
}

TEST(Iban, PutsCheckDigitsInPlace) {
    // Without country letters the number is reckoned as Polish, which gives 14. Separators are
    // dropped, and texts too short to hold an account come back as given.
    expectAnswers(iban, "calculateCRC",
                  {{"00 9999-9999 0000 0000 0000 0001", "14999999990000000000000001"},
                   {"DE00 9999 9999 0000 0000 01", "DE93999999990000000001"},
                   {"NL00ABNA0123456789", "NL02ABNA0123456789"},
                   {"pl00999999990000000000000001", "pl56999999990000000000000001"},
                   {"AB", "AB"},
                   {"7", "7"},
                   {"", ""}});
}

TEST(Iban, GroupsEveryCharacter) {
    // Without country letters the two check digits stand alone before the groups of four; with
    // them the grouping starts at the first character. The last group may be shorter.
    expectAnswers(iban, "format",
                  {{"14999999990000000000000001", "14 9999 9999 0000 0000 0000 0001"},
                   {"DE93999999990000000001", "DE93 9999 9999 0000 0000 01"},
                   {"MT84MALT011000012345MTLCAST001S", "MT84 MALT 0110 0001 2345 MTLC AST0 01S"},
                   {"", ""}});
    EXPECT_EQ(iban("unformat", "PL14 9999-9999"), "PL1499999999");
}

TEST(Iban, RefusesWhatItCannotDivide) {
    EXPECT_EQ(errorOf([] { iban("mod", "1234567", 100000); }), "Can not mod 1234567 % 100000");
    EXPECT_EQ(errorOf([] { iban("mod", true, 97); }), "IBAN:mod: expected a text, found a logical");
}

TEST(Bank, IsNamedByTheFourDigitsAfterTheCheckDigits) {
    // In "pl 00 1050 0000" the country, blanks and check digits are passed over and 1050 is looked
    // up. An unknown code gives an empty name.
    expectAnswers("Bank", "nazwa",
                  {{"pl 00 1050 0000", "ING Bank Śląski"},
                   {"002910", "Aion Bank"},
                   {"00-1140-0000", ""},
                   {"001000", ""},
                   {"PL", ""}});
}

TEST(Identifiers, PassTheirSelfChecks) {
    for (const char* name : {"PESELXUnit", "IBANXUnit", "BankXUnit", "MikroRachunekXUnit", "NRSXUnit"})
        EXPECT_TRUE(passesSelfCheck(name));
}

}  // namespace
}  // namespace vostrel
