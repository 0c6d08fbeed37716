/*
 * Checks the bytes of the table and memo files: what is written, what is understood and what is
 * refused. Tests either store values through the fixture and look at the files, or put raw bytes
 * into the files and look at the values or the error. Reading a record and searching for it are
 * checked side by side, because both have to understand the same bytes alike. Where a write must
 * fail, both files are compared with a copy taken before it.
 */
#include <cstdlib>
#include <filesystem>

#include "dbf_fixture.hpp"

namespace vostrel {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

using DbfFormat = DbfTest;

TEST_F(DbfFormat, AnotherProgramReadsWhatWeWrite) {
    std::string longMemo;
    for (int line = 0; line < 5000; ++line)
        longMemo += "Zażółć gęślą jaźń\r\n";
    add({{"NAZWA", "ĄĆĘŁŃÓŚŹŻ"},
         {"KWOTA", -1234.5_dec},
         {"DATA", Date(2024, 2, 29)},
         {"VAT", true},
         {"OPIS", "stary"}});
    // A deleted record keeps its place, so the script still counts three records in the header but
    // lists two.
    at(add({{"NAZWA", "usunięty"}})).cursor().erase();
    add({});
    // Replaces a short text by one of many blocks, so the record has to point to the whole new
    // text.
    at(1).set("OPIS", longMemo);

    replaceFile(folder / "check.py", R"(
import datetime, sys, dbfread
table = dbfread.DBF(sys.argv[1])
assert [list(row.values()) for row in table] == [
    ['ĄĆĘŁŃÓŚŹŻ', -1234.5, datetime.date(2024, 2, 29), True, 'Zażółć gęślą jaźń\r\n' * 5000],
    ['', None, None, None, None]]
assert [row['NAZWA'] for row in table.deleted] == ['usunięty']
assert table.header.numrecords == 3
)");
    // Needs python3 with the dbfread module. A failed assertion in the script makes the exit
    // status other than 0.
    EXPECT_EQ(std::system(("/usr/bin/python3 '" + folder / "check.py" + "' '" + path + "'").c_str()), 0);
}

TEST_F(DbfFormat, MemosOfAnyLengthKeepEveryByte) {
    std::vector<std::string> memos{"", " a\0b \n "s};
    // The sizes lie around the 512-byte block. With two end marks of one byte each, 510 characters
    // fill a block exactly and 511 spill into a second one.
    for (const std::size_t size : {509U, 510U, 511U, 512U, 513U, 1022U, 1024U, 70'000U})
        memos.emplace_back(size, 'x');
    for (const std::string& memo : memos)
        add({{"OPIS", memo}});

    const RowView row = open();
    for (const std::string& memo : memos) {
        EXPECT_EQ(row.text("OPIS"), memo);
        row.cursor().skip();
    }

    const std::string before = bothFiles();
    // Record 3 already holds this text of 509 characters, so storing it again must leave both
    // files byte for byte the same.
    at(3).set("OPIS", memos[2]);
    EXPECT_EQ(bothFiles(), before) << "the same text takes no further room";
}

// Each case gives the field, its raw bytes and the value they stand for. Numbers are rounded to
// the field's two decimals, so .125 is found as 0.13, and blank, nul or starred numbers count as
// zero. Nul bytes at the end of a text read as the spaces that fill its width.
TEST_F(DbfFormat, ValuesAreReadAndFoundHoweverAnotherProgramSpeltThem) {
    const std::vector<std::tuple<std::string, std::string, Value>> cases{
        {"KWOTA", "12.5    ", 12.50_dec},
        {"KWOTA", "-0000007", -7.00_dec},
        {"KWOTA", "    .125", 0.13_dec},
        {"KWOTA", "     .  ", 0.00_dec},
        {"KWOTA", std::string(8, '\0'), 0.00_dec},
        {"KWOTA", "********", 0.00_dec},
        {"KWOTA", "        ", 0.00_dec},
        {"NAZWA", " Jan\0\0\0\0\0\0\0\0"s, " Jan        "},
        {"DATA", "00000000", Date()},
        {"DATA", "        ", Date()},
        {"DATA", "20240229", Date(2024, 2, 29)},
        {"VAT", "y", true},
        {"VAT", "?", false},
        {"OPIS", "0000000000", ""},
    };
    add({});
    for (const auto& [field, bytes, value] : cases) {
        patch(path, offsetOf(1, field), bytes);
        // Puts the same bytes back as a new file, so that noticing the patch does not hang on the
        // file's time.
        replaceFile(path, *readFile(path));
        EXPECT_EQ(literal(at(1).value(field)), literal(value));
        EXPECT_THAT(found({{field, value}}), ElementsAre(1)) << bytes;
    }
}

// The same two letters are stored under three marks, and the raw bytes show which code page was
// used. A mark of zero gives the same bytes as \x64.
TEST_F(DbfFormat, TheHeadersMarkChoosesTheCodePage) {
    constexpr std::size_t markOffset = 29;
    for (const auto& [mark, bytes] : {std::pair{"\xC8"s, "\xB9\x8C"}, {"\0"s, "\xA5\x97"}, {"\x64"s, "\xA5\x97"}}) {
        patch(path, markOffset, mark);
        const int number = add({{"NAZWA", "ąŚ"}});
        EXPECT_EQ(readFile(path)->substr(offsetOf(static_cast<std::size_t>(number), "NAZWA"), 2), bytes);
        EXPECT_EQ(at(number).trimmed("NAZWA"), "ąŚ");
        // The table has to go before it is created again, since creating leaves an existing table
        // alone. Otherwise records stored under one mark would be read under the next.
        std::filesystem::remove(path);
        createDbfTable(path, layout);
    }
}

// Each bad value comes last, after two good ones, so a write that stored fields as it went would
// leave a trace. 99'999.995 fails only through rounding: 100000.00 takes nine characters and the
// field has eight.
TEST_F(DbfFormat, AValueThatCannotBeStoredChangesNothing) {
    add({{"NAZWA", "Jan"}, {"OPIS", "stary"}});
    const std::string before = bothFiles();
    for (const FieldValue& bad : std::vector<FieldValue>{{"NAZWA", "trzynaście li"},
                                                         {"NAZWA", "5 €"},
                                                         {"NAZWA", "\xFF"},
                                                         {"KWOTA", 99'999.995_dec},
                                                         {"OPIS", "5 €"},
                                                         {"OPIS", "przed\x1Apo"},
                                                         {"OPIS", std::string(511, 'x') + "\0y"s}}) {
        const std::vector<FieldValue> values{{"OPIS", "nowy"}, {"VAT", true}, bad};
        EXPECT_THAT(errorOf([&] { at(1).set(values); }), HasSubstr("field " + bad.field));
        EXPECT_THAT(errorOf([&] { add(values); }), HasSubstr("field " + bad.field));
        EXPECT_EQ(bothFiles(), before) << bad.value;
    }
}

// Each case damages one spot of a whole table with three records. The offsets are those of the
// header: 4 for the record count, 8 and 10 for the header and record sizes, 43 = 32 + 11 for the
// type of the first field. Reading and adding must both name the damaged file.
TEST_F(DbfFormat, ADamagedOrForeignFileIsRefusedByNameAndNotWrittenTo) {
    for (int count = 0; count < 3; ++count)
        add({{"OPIS", std::string(600, 'x')}});
    const std::string table = *readFile(path);
    const std::string memos = *readFile(memoPath);
    const auto with = [&](std::size_t offset, const std::string& bytes) {
        return std::string(table).replace(offset, bytes.size(), bytes);
    };
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"empty", path, ""},
        {"cut in the header", path, table.substr(0, 100)},
        {"cut in the last record", path, table.substr(0, table.size() - 2)},
        {"another version", path, with(0, "\x30")},
        {"count too high", path, with(4, "\xFF\xFF\xFF\xFF")},
        {"count too low", path, with(4, "\x01")},
        {"header too small", path, with(8, "\0"s)},
        {"wrong record size", path, with(10, "\0"s)},
        {"encrypted", path, with(15, "\x01")},
        {"unknown code page", path, with(29, "\x7B")},
        {"unknown field type", path, with(43, "X")},
        {"no end of fields", path, with(headerSize - 1, "A")},
        {"garbled record", path, with(headerSize + recordSize, "#")},
        {"memos empty", memoPath, ""},
        {"memos cut by blocks", memoPath, memos.substr(0, 1024)},
        {"memos cut in the last text", memoPath, memos.substr(0, memos.size() - 500)},
    };
    for (const auto& [damage, file, bytes] : cases) {
        // Only the table is made whole again for each case, so the cases that damage the memo file
        // must stay last.
        replaceFile(path, table);
        replaceFile(file, bytes);
        const std::string before = bothFiles();
        EXPECT_THAT(errorOf([&] { found({{"NAZWA", ""}}); }), StartsWith(file + ": ")) << damage;
        EXPECT_THAT(errorOf([&] { add({{"OPIS", "nowy"}}); }), StartsWith(file + ": ")) << damage;
        EXPECT_EQ(bothFiles(), before) << damage;
    }
    removeFile(memoPath);
    EXPECT_THAT(errorOf([&] { open(); }), StartsWith(memoPath + ": "));
}

// The damage piles up, as a garbled field is not mended before the next case. At the end NAZWA
// alone is intact and must still be readable. The expected prefix stops at PROBA.db because a bad
// memo number may be blamed on either file.
TEST_F(DbfFormat, AGarbledValueIsAnErrorAndNeverZero) {
    add({{"NAZWA", "Jan"}});
    const std::vector<std::pair<std::string, std::string>> cases{
        {"KWOTA", "   1e999"}, {"KWOTA", "  **.50 "}, {"DATA", "2024-1-1"}, {"DATA", "20230229"},
        {"DATA", "20241340"},  {"DATA", " 2024011"},  {"VAT", "#"},         {"OPIS", "        77"}};
    for (const auto& [field, bytes] : cases) {
        patch(path, offsetOf(1, field), bytes);
        replaceFile(path, *readFile(path));
        EXPECT_THAT(errorOf([&] { at(1).value(field); }), StartsWith(folder / "PROBA.db")) << bytes;
        EXPECT_THAT(errorOf([&] { found({{field, NIL}}); }), StartsWith(folder / "PROBA.db")) << bytes;
    }
    EXPECT_EQ(at(1).trimmed("NAZWA"), "Jan") << "only the field asked for is decoded";
}

TEST_F(DbfFormat, CreatingOverwritesNothingAndRefusesFieldsThatTheFormatLacks) {
    add({{"OPIS", "zostaje"}});
    // The name differs from the existing table only in case, so this must find that table and
    // leave its record alone.
    createDbfTable(folder / "proba.DBF", layout);
    EXPECT_EQ(RowView(findDbfTable(folder / "proba.DBF")->open()).text("OPIS"), "zostaje");

    // The name has 11 characters, one more than the format holds. The refusal must come before a
    // file is made, as the folder listing below shows.
    const Layout longName({{"JEDENASCIE1", FieldType::memo, 10}});
    EXPECT_THAT(errorOf([&] { createDbfTable(folder / "INNA.dbf", longName); }), HasSubstr("JEDENASCIE1"));
    EXPECT_EQ(findDbfTable(folder / "INNA.dbf"), nullptr);
    EXPECT_THAT(listFolder(folder.path()), ElementsAre("PROBA.dbf", "PROBA.dbt"));
}

// Spaces at the end of a key, further zeros after the decimal point and the case of a field name
// make no difference, but 10.001 is not rounded to match 10.00. Only a search by digits takes
// "12–2024" for "FV 12/2024", since both give 122024.
TEST_F(DbfFormat, AKeyMatchesWholeValuesOnly) {
    add({{"NAZWA", "FV 12/2024"}, {"KWOTA", 10}, {"OPIS", "1"}});
    add({{"NAZWA", "FV 12/202"}, {"KWOTA", 1}, {"OPIS", "41\0"s}});
    EXPECT_THAT(found({{"OPIS", "41\0"s}}), ElementsAre(2));
    EXPECT_THAT(found({{"KWOTA", 10.000_dec}, {"nazwa", "FV 12/2024          "}}), ElementsAre(1));
    EXPECT_THAT(found({{"NAZWA", "12–2024"}, {"OPIS", "1"}}, true), ElementsAre(1));
    for (const FieldValue& other : std::vector<FieldValue>{
             {"NAZWA", "12-2024"}, {"NAZWA", "FV 12/2024\0"s}, {"NAZWA", "€"}, {"KWOTA", 10.001_dec}})
        EXPECT_THAT(found({other}), IsEmpty()) << other.value;
    // The text with € can match no record, yet the wrong type in the second condition must still
    // be reported.
    EXPECT_EQ(errorOf([&] {
                  found({{"NAZWA", "€"}, {"KWOTA", "10"}});
              }),
              "the field KWOTA of the table PROBA is compared with a text, not a number");
    EXPECT_EQ(errorOf([&] { found({{"BRAK", 1}}); }), "the table PROBA has no field BRAK");
}

}  // namespace
}  // namespace vostrel
