/*
 * Walks the dictionary's table definitions and holds them to rules that span tables: limits of the
 * file format, keys that name real fields, and one width for each shared search field. The loops
 * take whatever dictionary() returns, so a new table is covered without a change here. The last
 * tests ask for the same definitions by name, as the host does.
 */
#include "platform/morwal/dictionary.hpp"

#include <set>

#include "library/search_keys.hpp"
#include "support/messages.hpp"

namespace vostrel {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

TEST(Dictionary, EveryTableFitsADbaseFile) {
    for (const TableDefinition& table : dictionary()) {
        // The lookup must give this very object. Of two tables with one name, at least one would
        // get the other's address.
        EXPECT_EQ(findTableDefinition(table.name), &table) << table.name << " is declared twice";
        std::set<std::string> names;
        // Starts at 1 for the deletion mark, the byte that precedes the fields of each dBASE
        // record.
        int recordWidth = 1;
        for (const Field& field : table.layout) {
            SCOPED_TRACE(table.name + "." + field.name);
            EXPECT_TRUE(isIdentifier(field.name));
            EXPECT_LE(field.name.size(), 10U);
            EXPECT_TRUE(names.insert(field.name).second);
            EXPECT_LE(field.width, field.type == FieldType::number ? 19 : 254);
            recordWidth += field.width;
        }
        EXPECT_LE(table.layout.size(), 128U) << table.name;
        EXPECT_LE(recordWidth, 4000) << table.name;
    }
}

TEST(Dictionary, KeysNameFieldsOfTheirTable) {
    for (const TableDefinition& table : dictionary())
        for (const Key& key : table.keys)
            for (const auto& fields : {key.fields, key.sortedBy})
                for (const std::string& field : fields)
                    EXPECT_TRUE(table.layout.find(field)) << table.name << "." << field;
}

TEST(Dictionary, SearchKeysAreAsWideAsTheirFields) {
    using namespace SzerokoscKlucza;
    const std::map<std::string, int> widths{{"NUMER_DOK", numerDokumentu}, {"FAKTURA", numerDokumentu},
                                            {"KSEF_REF", numerKSeF},       {"INDEX", indeksTowaru},
                                            {"NAZWA_SZ", nazwaSzablonu},   {"NIP", nip},
                                            {"MAGAZYN", magazyn},          {"SYMBOL", symbol}};
    for (const TableDefinition& table : dictionary())
        for (const auto& [field, width] : widths) {
            // XDLLENGTH raises an error for a field that the table lacks, so such tables are
            // passed over first.
            if (!table.layout.find(field))
                continue;
            // This field shares its name with the others but has a width of its own.
            const bool assetDocumentNumber = table.name == "DOKUMENT" && field == "NUMER_DOK";
            EXPECT_EQ(XDLLENGTH(table.name, field), assetDocumentNumber ? numerDokumentuSrodkaTrwalego : width)
                << table.name << "." << field;
        }
}

TEST(Dictionary, EntriesLackTheFieldsThatWouldOverrideTheirValue) {
    for (const char* table : {"WPISY", "DZIENNIK"})
        for (const char* field : {"KWOTA", "WARTOSC_D", "WARTOSC_F"})
            EXPECT_FALSE(XDLTABLE(table).layout.find(field)) << table << "." << field;
}

TEST(Dictionary, AnswersTheHostByName) {
    EXPECT_EQ(Receiver(call("XDLTABLE", "waluta"))("Struct"),
              Value(Array{Array{"WALUTA", "C"}, Array{"PRZELICZ", "N"}}));
    EXPECT_EQ(call("XDLISSINGLETABLE", "KLIENT"), Value(true));
    EXPECT_EQ(call("XDLISSINGLETABLE", "WPISY"), Value(false));
    // The width is counted in characters: "ZŁ" has two and gets one blank to reach three. Counted
    // in UTF-8 bytes it would already be three long and get none.
    EXPECT_EQ(call("XDLFILL", "ZŁ", "KURS", "waluta"), Value("ZŁ "));
    EXPECT_THAT(errorOf([] { call("XDLTABLE", "BRAK"); }), HasSubstr("no table BRAK"));
    EXPECT_THAT(errorOf([] { call("XDLLENGTH", "KURS", "BRAK"); }), HasSubstr("no field BRAK"));
}

TEST(Dictionary, DefaultRowsCarryTheStatutoryScale) {
    // The third element holds pairs of a field's name and its value; the loop below makes sure
    // that each name is a field of ROK.
    const Value scale = call("XDLDATA", "ROK").array().elements().at(2);
    EXPECT_THAT(scale.array().elements(), Contains(Value(Array{"ROK_KS", 2024})));
    EXPECT_THAT(scale.array().elements(), Contains(Value(Array{"KW_ZM_POD", 3600})));
    for (const Value& pair : scale.array())
        EXPECT_TRUE(XDLTABLE("ROK").layout.find(pair.array().elements().at(0).text()));
    EXPECT_TRUE(call("XDLDATA", "KLIENT").empty());
}

}  // namespace
}  // namespace vostrel
