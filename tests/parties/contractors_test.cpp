/*
 * Checks how Kontrahent answers for a contractor, either from the data copied into the current
 * record or from the contractor's own record in KLIENT. Most tests add ABC and XYZ to the file,
 * stand on a document that holds different data under one of those names, and see which source
 * answers. Others cover batches, which keep one contractor loaded between wczytaj and zakoncz, and
 * the messages that write: refreshing or moving a copy, and giving a document its further parties.
 * The rest cover address choice, searching and the VAT group cache.
 */
#include "platform/morwal/dictionary.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/text.hpp"
#include "support/firm.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

const Receiver kontrahent("Kontrahent");

// Pads a text to the width of its KLIENT field, the form in which some getters return it
// untrimmed.
std::string stored(const char* text, const char* field) {
    return XDLFILL(text, "KLIENT", field);
}

// The fields here differ from ABC's record in KLIENT, so an answer shows which of the two it came
// from. NIP_KOD is left out, as are ILN and DLN.
Fields copyOnDocument(const char* shortName = "ABC") {
    return {{"NAZWA_SKR", shortName}, {"NAZWA_PEL", "#Stara# nazwa"},
            {"ADRES", "Polna 1"},     {"KOD", "00-950"},
            {"MIASTO", "Łódź"},       {"KRAJ", "PL"},
            {"NIP", "111"},           {"ID_WEW", "w1"},
            {"PESEL", "123"}};
}

class Contractors : public FirmTest {
protected:
    // ABC has an ILN but no DLN, so asking for its dln shows the ILN standing in. XYZ has a DLN of
    // its own, and no postcode or city.
    Contractors() {
        addRow("KLIENT", {{"NAZWA_SKR", "ABC"},
                          {"NAZWA_PEL", "#Nowa#"},
                          {"ADRES", "Weg 2"},
                          {"KOD", "10115"},
                          {"MIASTO", "Berlin"},
                          {"KRAJ", "DE"},
                          {"NIP_KOD", "DE"},
                          {"NIP", "222"},
                          {"ID_WEW", "w2"},
                          {"PESEL", "456"},
                          {"ILN", "590"},
                          {"TP", true}});
        addRow("KLIENT", {{"NAZWA_SKR", "XYZ"}, {"ADRES", "Inna 3"}, {"KRAJ", "FR"}, {"DLN", "777"}});
    }

    static Value copies(const char* table) {
        return rowsOf(table, {"NAZWA_PEL", "ADRES", "KOD", "MIASTO", "NIP_KOD", "NIP", "KRAJ"});
    }
};
ON_BOTH_STORAGES(Contractors);

TEST_P(Contractors, AnswerFromTheCopyOrFromTheFile) {
    const struct {
        const char* getter;
        std::string fromCopy;
        const char* fromFile;
        const char* notFound = "";
    } cases[] = {
        {"nazwa", "Stara  nazwa", "Nowa"},
        {"nazwaPelna", "Stara  nazwa", "Nowa"},
        {"nazwaIAdres", "Stara  nazwa Polna 1 00-950 Łódź", "Nowa Weg 2 10115 Berlin", "NIKT"},
        {"NIPnazwaIAdres", "111 Stara  nazwa Polna 1 00-950 Łódź", "DE 222 Nowa Weg 2 10115 Berlin", "NIKT"},
        {"adres", "Polna 1 00-950 Łódź", "Weg 2 10115 Berlin DE"},
        {"ulica", "Polna 1", "Weg 2"},
        {"kodIMiejscowosc", "00-950 Łódź", "10115 Berlin"},
        {"kod", "00-950", "10115"},
        {"miejscowosc", "Łódź", "Berlin"},
        {"kraj", "PL", "DE"},
        {"identyfikatorWewnetrzny", "w1", "w2"},
        {"nip", "111", "DE 222"},
        {"nipBezKodu", stored("111", "NIP"), "222"},
        {"nipKod", "  ", "DE"},
        {"pesel", stored("123", "PESEL"), "456"},
        {"iln", "590", "590"},
        {"dln", "590", "590"},
    };
    standOn("WPISY", copyOnDocument());
    const ExpectAreaKept kept;
    for (const auto& [getter, fromCopy, fromFile, notFound] : cases) {
        SCOPED_TRACE(getter);
        // Without a name the getter reads the current record's copy.
        EXPECT_EQ(kontrahent(getter), fromCopy);
        // The second argument skips the copy, although the contractor is still the current
        // record's.
        EXPECT_EQ(kontrahent(getter, NIL, true), fromFile);
        // The record holds ABC padded to the field's width, so the short form counts as another
        // contractor and is looked up in the file.
        EXPECT_EQ(kontrahent(getter, "ABC"), fromFile) << "a trimmed name is not the record's";
        EXPECT_EQ(kontrahent(getter, "NIKT"), notFound);
    }
    // The fourth argument keeps the hashes that nazwa otherwise removes.
    EXPECT_EQ(kontrahent("nazwa", NIL, NIL, true), "#Stara# nazwa");
    EXPECT_EQ(kontrahent("dln", "XYZ"), "777");
    // The empty postcode and city still leave a blank between them, hence two before FR.
    EXPECT_EQ(kontrahent("adres", "XYZ"), "Inna 3  FR");
    EXPECT_EQ(kontrahent("powiazany"), true);
    EXPECT_EQ(kontrahent("powiazany", "NIKT"), false);
}

TEST_P(Contractors, WithABlankCopyGoToTheFileOnlyUnderTheSetting) {
    // The name is blank in this copy but the postcode is not, which separates the two getters
    // below.
    standOn("WPISY", {{"NAZWA_SKR", "ABC"}, {"KOD", "00-950"}});
    EXPECT_EQ(kontrahent("nazwa"), "ABC");
    EXPECT_EQ(kontrahent("nazwaPelna"), "");

    eval("oUstawieniaFirmy:PNIDAKJN := 'T'");
    EXPECT_EQ(kontrahent("nazwa"), "Nowa");
    // A postcode alone is enough for the address not to count as blank, so the file is not asked
    // even under the setting.
    EXPECT_EQ(kontrahent("adres"), "00-950");
}

TEST_P(Contractors, DoWithoutARecordAFieldOrTheFile) {
    EXPECT_EQ(kontrahent("nazwa"), "");
    EXPECT_EQ(kontrahent("nazwa", "ABC"), "Nowa");
    standOn("KASA", {{"NAZWA_SKR", "ABC"}});
    // KASA has no country field, so the answer comes from the file by the record's short name.
    EXPECT_EQ(kontrahent("kraj"), "DE");

    dropFields("WPISY", {"NIP_KOD"});
    standOn("WPISY", copyOnDocument());
    dropTable("KLIENT");
    // With NIP_KOD gone from the record the number comes without a code, and nipKod is empty
    // instead of an error.
    EXPECT_EQ(kontrahent("nip"), "111");
    EXPECT_EQ(kontrahent("nipKod"), "");
    EXPECT_EQ(kontrahent("iln"), "");
}

TEST_P(Contractors, ThatArePseudoHaveRulesOfTheirOwn) {
    standOn("WPISY", copyOnDocument());
    EXPECT_EQ(kontrahent("nazwaMozliwieKrotka"), stored("ABC", "NAZWA_SKR"));
    eval("cKontrahentIncydentalny := 'ABC'");
    // An incidental contractor is shown by the full name in the copy, since one short name stands
    // for many.
    EXPECT_EQ(kontrahent("nazwaMozliwieKrotka"), "Stara  nazwa");

    // Getters of the name, address, ILN and DLN now give nothing, although the copy is filled. The
    // second loop shows that country, identifiers and tax numbers still answer.
    eval("cKontrahentBrak := 'ABC'");
    for (const char* getter : {"nazwaIAdres", "nazwa", "nazwaPelna", "adres", "ulica", "kodIMiejscowosc", "kod",
                               "miejscowosc", "iln", "dln"})
        EXPECT_EQ(kontrahent(getter), "") << getter;
    for (const char* getter : {"kraj", "identyfikatorWewnetrzny", "nip", "nipBezKodu", "nipKod", "pesel"})
        EXPECT_NE(kontrahent(getter), "") << getter;
}

TEST_P(Contractors, InABatchShareOneQuery) {
    standOn("WPISY", copyOnDocument("XYZ"));
    const int area = selectedArea();
    const ExpectAreaKept kept;

    kontrahent("wczytaj", "ABC");
    // The document names XYZ, yet during the batch a getter without a name answers for ABC.
    EXPECT_EQ(kontrahent("ulica"), "Weg 2");
    EXPECT_EQ(selectedArea(), area);
    // With the record deleted, later answers for ABC can come only from what the batch has already
    // read.
    USUNREKORD(*OTWORZZBIOR("KLIENT"));
    {
        const OpenTable elsewhere = OTWORZZBIOR("KASA");
        EXPECT_EQ(kontrahent("kod"), "10115") << "a second query would find nobody";
        EXPECT_EQ(selectedArea(), area) << "a read returns to the area that the batch began in";
    }
    kontrahent("zakoncz");
    // Once the batch has ended the file is asked again, and the record is gone.
    EXPECT_EQ(kontrahent("kod", "ABC"), "");
}

TEST_P(Contractors, EndAnotherContractorsBatch) {
    standOn("WPISY", copyOnDocument());
    const ExpectAreaKept kept;

    kontrahent("wczytaj", "ABC");
    EXPECT_EQ(kontrahent("ulica"), "Weg 2");
    kontrahent("wczytaj", "XYZ");
    EXPECT_EQ(kontrahent("ulica"), "Inna 3");
    // Naming ABC while XYZ is loaded reads ABC from the file and also ends XYZ's batch, so the
    // next getter without a name is back at the document's own copy, Polna 1.
    EXPECT_EQ(kontrahent("ulica", "ABC"), "Weg 2");
    EXPECT_EQ(kontrahent("ulica"), "Polna 1");
}

TEST_P(Contractors, RefreshACopyWithItsTaxNumberOnlyWhenAskedOrIncidental) {
    const RowView entry = standOn("WPISY", copyOnDocument());
    const ExpectAreaKept kept;

    kontrahent("wstawDane");
    // Name, address and country are replaced, but the tax number stays 111 with its blank code,
    // because the second argument was not given.
    EXPECT_EQ(copies("WPISY"), eval("{{'#Nowa#', 'Weg 2', '10115', 'Berlin', '', '111', 'DE'}}"));
    EXPECT_EQ(entry.trimmed("ID_WEW"), "w2");
    kontrahent("wstawDane", "NIKT", true);
    // A contractor that is not found empties the copy, here with the tax number since it was asked
    // for.
    EXPECT_EQ(copies("WPISY"), eval("{{'', '', '', '', '', '', ''}}"));
    eval("cKontrahentIncydentalny := 'ABC'");
    kontrahent("wstawDane");
    // For an incidental contractor the tax number comes along unasked.
    EXPECT_EQ(kontrahent("nip"), "DE 222");
}

TEST_P(Contractors, LeaveNoBatchBehindWhenARefreshFails) {
    standOn("KASA", {{"NAZWA_SKR", "ABC"}});
    const ExpectAreaKept kept;

    EXPECT_THAT(errorOf([] { kontrahent("wstawDane", "XYZ"); }), ::testing::HasSubstr("has no field"));
    // A batch left over from the failed refresh would answer FR for XYZ; DE is the country of ABC,
    // the current record's contractor.
    EXPECT_EQ(kontrahent("kraj"), "DE");
}

TEST_P(Contractors, MoveAsOneArrayBetweenRecords) {
    dropFields("WPISY", {"ID_WEW"});
    standOn("KLIENT", 1);
    const Value data = kontrahent("kopiuj");
    // Elements count from 1, so this is the last of the eight, the internal identifier.
    EXPECT_EQ(data.array().at(8), stored("w2", "ID_WEW"));

    standOn("WPISY", {{"NAZWA_SKR", "XYZ"}});
    kontrahent("wklej", data);
    EXPECT_EQ(copies("WPISY"), eval("{{'#Nowa#', 'Weg 2', '10115', 'Berlin', 'DE', '222', 'DE'}}"));
    // WPISY has lost ID_WEW, so pasting passed over that element and copying gives it back empty.
    // An argument that is no object leaves the current record as the source.
    EXPECT_EQ(kontrahent("kopiuj", "no object").array().at(8), "");
    kontrahent("wstawDane");
    // XYZ has no full name on file, so the refresh wrote its short name instead.
    EXPECT_EQ(kontrahent("nazwaPelna"), "XYZ");
    kontrahent("wklej", kontrahent("pusteDane"));
    EXPECT_EQ(copies("WPISY"), eval("{{'', '', '', '', '', '', ''}}"));
}

TEST(ContractorData, GoesToAndFromAnObjectOfTheHost) {
    Value held;
    Module host;
    host.defineClass("Formularz", [&](ClassBuilder& c) {
        c.method("ustawDaneKontrahenta", [&](const Value& data) { held = data; });
        c.method("pobierzDaneKontrahenta", [&] { return held; });
    });
    const Value form = eval("Formularz():new()");

    // Given an object, wklej and kopiuj go through its ustawDaneKontrahenta and
    // pobierzDaneKontrahenta instead of a record, so no table is needed.
    kontrahent("wklej", kontrahent("pusteDane"), form);
    EXPECT_EQ(kontrahent("kopiuj", form), Array(std::vector<Value>(8, "")));
}

TEST_P(Contractors, AreReadUnderTheAddressThatTheirRowChooses) {
    // Each address field holds its own name after a blank, so the joined result tells which set
    // was chosen and that the values were trimmed.
    const auto read = [](Fields row) {
        for (const std::string set : {"", "K_", "O_"})
            for (const std::string part : {"ADRES", "KOD", "MIASTO", "KRAJ"})
                row.push_back({set + part, ' ' + set + part});
        row.insert(row.end(), {{"NAZWA_PEL", "main"}, {"K_NAZWA", "post"}, {"O_NAZWA", "other"}});
        standOn("KLIENT", row);
        const Receiver instance(kontrahent("odczytaj"));
        std::string parts;
        for (const char* variable : {"nazwa", "adres", "kod", "miejscowosc", "kraj", "identyfikatorWewnetrzny"})
            parts += instance(variable).text() + '|';
        return parts;
    };
    const std::string main = "main|ADRES|KOD|MIASTO|KRAJ||";

    // The last part is empty although ID_WEW is filled: odczytaj does not take it over.
    EXPECT_EQ(read({{"ID_WEW", "w"}}), main);
    // An unknown letter in DANE_ADR means the main address, and KORESPOND does not change that.
    EXPECT_EQ(read({{"DANE_ADR", "X"}, {"KORESPOND", true}}), main);
    EXPECT_EQ(read({{"DANE_ADR", "K"}}), "post|K_ADRES|K_KOD|K_MIASTO|K_KRAJ||");
    EXPECT_EQ(read({{"DANE_ADR", "O"}, {"KORESPOND", true}}), "other|O_ADRES|O_KOD|O_MIASTO|O_KRAJ||");
    // With DANE_ADR blank, KORESPOND selects the postal set, but without its country.
    EXPECT_EQ(read({{"KORESPOND", true}}), "post|K_ADRES|K_KOD|K_MIASTO|||");
    dropFields("KLIENT", {"DANE_ADR"});
    // Where DANE_ADR does not exist, KORESPOND has no effect.
    EXPECT_EQ(read({{"KORESPOND", true}}), main);
}

TEST_P(Contractors, AreFoundByTheFirstClueThatMatches) {
    // Its number is stored with a dash and its e-mail is unique, so it competes with ABC when the
    // clues disagree.
    addRow("KLIENT", {{"NAZWA_SKR", "KRESKI"}, {"NIP_KOD", "CH"}, {"NIP", "33-3"}, {"EMAIL", "a@b.pl"}});
    const struct {
        Value nip, name, email, iln;
        const char* found;
    } cases[] = {
        {"33-3", NIL, "a@b.pl", "590", "ABC"},
        {"222", NIL, "a@b.pl", "0", "ABC"},
        {"FR222", NIL, "a@b.pl", NIL, "ABC"},
        {"999", "#Nowa#", "a@b.pl", NIL, "KRESKI"},
        {"333", " #Nowa# ", NIL, NIL, "ABC"},
        {"DE3-33", NIL, NIL, NIL, "KRESKI"},
        {"CH333", NIL, NIL, NIL, "KRESKI"},
        {"DEFR222", "#NOWA#", NIL, NIL, nullptr},
        {" ", "", NIL, " ", nullptr},
        {"PL", NIL, NIL, NIL, nullptr},  // neither is the blank number of a contractor that has none
        {"-", NIL, NIL, NIL, nullptr},
    };
    ScriptedUser user;
    standOn("WPISY", copyOnDocument());
    const ExpectAreaKept kept;
    // The clues count in the order ILN, tax number, e-mail, name. The first case holds clues for
    // both contractors and ILN 590 wins with ABC; in the second, ILN 0 is passed over and number
    // 222 beats the e-mail.
    for (const auto& [nip, name, email, iln, found] : cases)
        EXPECT_EQ(kontrahent("znajdz", nip, name, email, iln), found ? stored(found, "NAZWA_SKR") : "") << nip;
    EXPECT_EQ(user.activities.at(0).text, "Trwa wyszukiwanie kontrahenta");
    EXPECT_FALSE(user.busy);
}

TEST_P(Contractors, KeepTheirVatGroupCachedUntilItIsCleared) {
    // The answer when there is no group to read: blanks, not an empty text.
    const std::string none(25, ' ');
    const RowView row = standOn("KLIENT", {{"NAZWA_SKR", "G"}, {"GRUPA_VAT", "old"}});
    EXPECT_EQ(kontrahent("grupaVAT", "G"), stored("old", "GRUPA_VAT"));
    row.set("GRUPA_VAT", "new");
    EXPECT_EQ(kontrahent("grupaVAT", "G"), stored("old", "GRUPA_VAT"));
    EXPECT_EQ(kontrahent("grupaVAT"), stored("new", "GRUPA_VAT")) << "the padded name is an entry of its own";
    // The second argument empties the cache and returns NIL instead of a group, so the next
    // question reads the table again.
    EXPECT_EQ(kontrahent("grupaVAT", "G", true), NIL);
    EXPECT_EQ(kontrahent("grupaVAT", "G"), stored("new", "GRUPA_VAT"));

    dropFields("KLIENT", {"GRUPA_VAT"});
    addRow("KLIENT", {{"NAZWA_SKR", "H"}});
    EXPECT_EQ(kontrahent("grupaVAT", "H"), none);
    KatalogKorzenia() += "other firm\\";
    // The cached answer for G belongs to the previous root folder. Under the new one the table is
    // read again, and its field is gone by now.
    EXPECT_EQ(kontrahent("grupaVAT", "G"), none);
}

TEST_P(Contractors, GiveADocumentTheirFurtherParties) {
    // NAZWA_SKRF names the contractor that the party belongs to; NAZWA_SKR is the party's own
    // short name.
    addRow("KLIENTP", {{"NAZWA_SKRF", "ABC"}, {"NAZWA_SKR", "P"}, {"ROLA", 2}, {"UDZIAL", 33.5_dec}, {"ID_WEW", "w"}});
    addRow("KLIENTP", {{"NAZWA_SKRF", "XYZ"}, {"ROLA", 9}});
    addRow("KLIENTP", {{"NAZWA_SKRF", "ABC"}, {"ROLA", 4}, {"NAZWA_PEL", " Płatnik"}});
    standOn("OBROTYD", {{"NAZWA_SKR", "ABC"}, {"SYMBOL", "FA"}, {"MIESIAC", 3}, {"NUMER", 7}});
    const ExpectAreaKept kept;

    // Without arguments the contractor and the document's year, symbol, month and number come from
    // the current record. The class object is returned.
    EXPECT_EQ(kontrahent("wstawPodmiotyDoDokumentuMagazynowego"), eval("Kontrahent()"));
    kontrahent("wstawPodmiotyDoDokumentuMagazynowego", "XYZ", 2024, "WZ ", 0, 8);
    kontrahent("wstawPodmiotyDoDokumentuMagazynowego", "XYZ", 2023, "WZ ", 0, 9);
    kontrahent("wstawPodmiotyDoDokumentuMagazynowego", "NIKT");
    const std::vector<std::string> fields{"ROK",    "SYMBOL",    "MIESIAC", "NUMER",    "ROLA",
                                          "UDZIAL", "NAZWA_PEL", "ID_WEW",  "NAZWA_SKR"};
    // The last column stays empty although the first party is called P, so the short name is not
    // carried over.
    EXPECT_EQ(rowsOf("OBROTYP", fields),
              (Array{Array{2024, "FA", 3, 7, 2, 33.5_dec, "", "w", ""},
                     Array{2024, "FA", 3, 7, 4, 0, " Płatnik", "", ""}, Array{2024, "WZ", 0, 8, 9, 0, "", "", ""}}));
    EXPECT_EQ(rowsOf("OBROTYP", fields, 2023), (Array{Array{2023, "WZ", 0, 9, 9, 0, "", "", ""}}));
    // The document of 2023 must not also have landed in the current year.
    EXPECT_FALSE(XQL("FROM OBROTYP WHERE ROK={1} AND SYMBOL={2} AND NUMER={3}", 2024, "WZ ", 9));
}

TEST_P(Contractors, GiveADocumentWithoutOneNoParties) {
    // This party belongs to a blank name, so a search for a blank contractor would find it and
    // give it to the documents below.
    addRow("KLIENTP", {{"NAZWA_SKRF", ""}, {"ROLA", 9}, {"NAZWA_PEL", "Nikogo"}});
    standOn("OBROTYD", {{"NAZWA_SKR", ""}, {"SYMBOL", "FA"}, {"MIESIAC", 0}, {"NUMER", 1}});
    const ExpectAreaKept kept;

    EXPECT_EQ(kontrahent("wstawPodmiotyDoDokumentuMagazynowego"), eval("Kontrahent()"));
    kontrahent("wstawPodmiotyDoDokumentuMagazynowego", "   ", 2024, "FA ", 1, 1);
    kontrahent("wstawPodmiotyDoDokumentuMagazynowego", "", 2024, "FA ", 0, 2);
    EXPECT_EQ(rowsOf("OBROTYP", {"NUMER"}), Array());
}

}  // namespace
}  // namespace vostrel
