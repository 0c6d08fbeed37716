/*
 * Checks the settings that switch e-invoicing on and the additional descriptions kept inside an
 * invoice's XML. The descriptions pass through a pair of messages: one reads them into rows of
 * key, value and line number, the other replaces all of them in the XML with the rows it is given.
 * Most tests compare the XML character by character, because whatever lies outside the
 * descriptions must come back unchanged. The XML of another document or a damaged one is covered
 * at the end.
 */
#include <regex>

#include "platform/runtime/files.hpp"
#include "platform/runtime/text.hpp"
#include "support/messages.hpp"

namespace vostrel {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

const Receiver eInvoicing("FunkcjeKSeF");
const Receiver warehouse("FunkcjeMagazynu");

TEST(EInvoicing, FollowsTheFirmsSettings) {
    EXPECT_EQ(eInvoicing("wlaczony"), false);
    // The setting may hold a text, a number, a logical value or NIL. In this list 1, .T. and the
    // text T switch it on.
    for (const auto& [setting, on] : {std::pair{"' '", false},
                                      {"0", false},
                                      {".F.", false},
                                      {"NIL", false},
                                      {"1", true},
                                      {".T.", true},
                                      {"'T'", true}}) {
        eval(std::string("oUstawieniaFirmy:KSEF := ") + setting);
        EXPECT_EQ(eInvoicing("wlaczony"), on) << setting;
    }

    // Neither an empty date nor a date written as text brings the obligation into force.
    for (const std::string since : {"StoD('')", "'01-02-2006'"}) {
        eval("oUstawieniaFirmy:KSEF_DATA := " + since);
        EXPECT_EQ(eInvoicing("obowiazuje"), false) << since;
    }
    // The obligation holds from the starting day itself, but not for a document of the day before.
    eval("oUstawieniaFirmy:KSEF_DATA := Date()");
    EXPECT_EQ(eInvoicing("obowiazuje"), true);
    EXPECT_EQ(eInvoicing("obowiazuje", eval("Date() - 1")), false);

    EXPECT_EQ(eInvoicing("moznaWystawicPZ", "R-1"), false);
    // A receipt needs both warehouse management, set to 1, and an invoice number that is not
    // blank.
    eval("oFirma:gospodarkaMagazynowa := 1");
    EXPECT_EQ(eInvoicing("moznaWystawicPZ", "R-1"), true);
    EXPECT_EQ(eInvoicing("moznaWystawicPZ", " "), false);
}

TEST(EInvoicing, OnlyAnExactKindHasADescription) {
    EXPECT_EQ(eInvoicing("ustalKSefTyp", true), "DI");
    EXPECT_EQ(eInvoicing("ustalKSefTyp", false), "BFK");
    EXPECT_EQ(eInvoicing("opisWedlugTypu", "OFF"), "Faktura, o której mowa w art. 106nf ust 1. ustawy");
    EXPECT_EQ(eInvoicing("opisWedlugTypu", "BFK"), "Faktura elektroniczna lub w postaci papierowej");
    EXPECT_EQ(eInvoicing("opisWedlugTypu", "DI"), "Dowód inny niż faktura");
    // A trailing space, small letters or a value that is no text give an empty description, not an
    // error.
    for (const Value& other : Array{"DI ", "off", NIL, 1})
        EXPECT_EQ(eInvoicing("opisWedlugTypu", other), "") << other;
}

Value read(const Value& xml) {
    return warehouse("PobierzDodatkowyOpisZKsefEx", xml);
}

// The descriptions are program text for an array of rows, each with a key, a value and a line
// number.
std::string write(const Value& xml, std::string_view descriptions) {
    return warehouse("ZapiszDodatkowyOpisDoKsefEx", xml, eval(descriptions)).text();
}

TEST(AdditionalDescription, IsReplacedAndAllElseStays) {
    // The comment, the entity, the Polish letters and the empty element would show any rewriting
    // of the rest of the XML.
    const std::string start =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Faktura xmlns=\"urn:fa\">\n<!-- a --><Fa><P_2>A&amp;B</P_2>";
    const std::string line = "\n\t<FaWiersz><P_7>Żółć</P_7></FaWiersz>";
    const std::string end = "</Fa><Stopka/></Faktura>";
    const std::string invoice = start +
                                "<DodatkowyOpis><Klucz> k1 </Klucz><Wartosc>w1</Wartosc></DodatkowyOpis>"
                                "<DodatkowyOpis><NrWiersza>3</NrWiersza><Klucz>k2</Klucz></DodatkowyOpis>" +
                                line + end;

    // Texts are trimmed, and an element that is missing reads as an empty text.
    EXPECT_EQ(read(invoice), eval("{{'k1', 'w1', ''}, {'k2', '', '3'}}"));
    EXPECT_EQ(write(invoice, "{}"), start + line + end);
    // The new description goes right before FaWiersz, after the line break and tab that stood
    // there. That is why these two characters are written first and cut from line by substr(2).
    // The number comes first within the description, and a<b is escaped.
    EXPECT_EQ(write(invoice, "{{' a<b ', ' c ', ' 2 '}}"),
              start + "\n\t" +
                  "<DodatkowyOpis><NrWiersza>2</NrWiersza><Klucz>a&lt;b</Klucz><Wartosc>c</Wartosc></DodatkowyOpis>" +
                  line.substr(2) + end);
}

TEST(AdditionalDescription, KeepsThePrefixOfTheInvoicesNamespace) {
    const auto invoice = [](const std::string& key) {
        return "<n:Faktura xmlns:n=\"urn:fa\"><n:Fa><n:DodatkowyOpis><n:Klucz>" + key +
               "</n:Klucz><n:Wartosc>w</n:Wartosc></n:DodatkowyOpis></n:Fa></n:Faktura>";
    };
    EXPECT_EQ(read(invoice("stary")), eval("{{'stary', 'w', ''}}"));
    // Only the key differs, so the new elements must carry the same n: prefix as the old ones.
    EXPECT_EQ(write(invoice("stary"), "{{'nowy', 'w', ''}}"), invoice("nowy"));
}

TEST(AdditionalDescription, MakesTheElementsThatAreMissing) {
    EXPECT_EQ(read(""), Array());
    // With nothing to write, a blank invoice stays empty and no elements are made for it.
    EXPECT_EQ(write(" ", "{}"), "");
    for (const char* xml : {"", "<Faktura/>"})
        EXPECT_THAT(
            write(xml, "{{'k', 'w', ' '}}"),
            ::testing::EndsWith(
                "<Faktura><Fa><DodatkowyOpis><Klucz>k</Klucz><Wartosc>w</Wartosc></DodatkowyOpis></Fa></Faktura>"));
}

/// An invoice in the national system's shape: a default namespace, a declaration, CR LF and tabs.
std::string nationalInvoice() {
    // The sample lies beside this source, whose path is fixed at compile time, so the source
    // folder must still be there when the test runs.
    const std::string test(__FILE__);
    return readFile(test.substr(0, test.rfind('/')) + "/national_invoice.xml").value();
}

TEST(AdditionalDescription, IsReadFromAndWrittenIntoANationalInvoice) {
    const std::string invoice = nationalInvoice();
    const Value descriptions = read(invoice);
    EXPECT_EQ(descriptions, eval("{{'Pozostała kwota do zapłaty', '7218,00 zł', ''},"
                                 " {'Rata płatna do 2026-04-15', '3609,00 zł', ''},"
                                 " {'Rata płatna do 2026-05-15', '3609,00 zł', ''}}"));

    // Without its descriptions the invoice is what it was, but for a line break between two attributes.
    const std::regex description(R"(<DodatkowyOpis>[\s\S]*?</DodatkowyOpis>)");
    // [\s\S] also matches line breaks, and the lazy *? stops at the first closing tag, so each
    // description is removed alone and what lies between them stays.
    const std::string bare = std::regex_replace(replaceAll(invoice, "\"\r\nxmlns=", "\" xmlns="), description, "");
    EXPECT_EQ(write(invoice, "{}"), bare);

    // Rows are counted from one here, so at(2) is the instalment of April. The other two
    // descriptions are dropped.
    const std::string rewritten =
        warehouse("ZapiszDodatkowyOpisDoKsefEx", invoice, Array{Array{"nowy", "opis", "1"}, descriptions.array().at(2)})
            .text();
    EXPECT_EQ(std::regex_replace(rewritten, description, ""), bare);
    // The line breaks around the three old descriptions stay as they were, four in a row, and the
    // new descriptions follow them without breaks of their own.
    EXPECT_THAT(rewritten, HasSubstr("<RodzajFaktury>ROZ</RodzajFaktury>\r\n\t\t\r\n\t\t\r\n\t\t\r\n\t\t"
                                     "<DodatkowyOpis><NrWiersza>1</NrWiersza><Klucz>nowy</Klucz><Wartosc>opis</Wartosc>"
                                     "</DodatkowyOpis><DodatkowyOpis><Klucz>Rata płatna do 2026-04-15</Klucz>"
                                     "<Wartosc>3609,00 zł</Wartosc></DodatkowyOpis>"
                                     "<FakturaZaliczkowa>"));
    EXPECT_THAT(rewritten, StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Faktura xmlns:etd="));
    EXPECT_THAT(rewritten, HasSubstr(" xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\">"));
    EXPECT_EQ(read(rewritten), eval("{{'nowy', 'opis', '1'}, {'Rata płatna do 2026-04-15', '3609,00 zł', ''}}"));
}

TEST(AdditionalDescription, StandsBeforeWhatTheInvoiceHasAfterIt) {
    for (const char* after : {"n:FakturaZaliczkowa", "n:ZwrotAkcyzy", "n:FaWiersz", "n:Rozliczenie", "n:Platnosc",
                              "n:WarunkiTransakcji", "n:Zamowienie"}) {
        // A second element from the list follows, so the description must stand before the first
        // of them and not merely before Platnosc.
        const std::string tail = std::string("<") + after + "/><n:Platnosc/></n:Fa></n:Faktura>";
        EXPECT_EQ(write("<n:Faktura xmlns:n=\"urn:fa\"><n:Fa><n:P_2>1</n:P_2>" + tail, "{{'k', 'w', ''}}"),
                  "<n:Faktura xmlns:n=\"urn:fa\"><n:Fa><n:P_2>1</n:P_2>"
                  "<n:DodatkowyOpis><n:Klucz>k</n:Klucz><n:Wartosc>w</n:Wartosc></n:DodatkowyOpis>" +
                      tail)
            << after;
    }
}

TEST(AdditionalDescription, RefusesADamagedInvoice) {
    // In turn: elements left open, plain text, a declaration without a root and two roots. Reading
    // and writing both refuse them instead of answering an empty list or mending the text.
    for (const char* xml :
         {"<Faktura><Fa><P_2>1</P_2>", "faktura", "<?xml version=\"1.0\"?>", "<Faktura/><Faktura/>"}) {
        EXPECT_THROW(read(xml), RuntimeError) << xml;
        EXPECT_THROW(write(xml, "{{'k', 'w', ''}}"), RuntimeError) << xml;
    }
}

TEST(AdditionalDescription, IsNeverWrittenBesideAnotherDocument) {
    EXPECT_EQ(read("<Rachunek/>"), Array());
    // With nothing to add, another document comes back as it was. An attempt to add a description
    // to it is an error.
    EXPECT_EQ(write("<Rachunek/>", "{}"), "<Rachunek/>");
    EXPECT_THROW(write("<Rachunek/>", "{{'k', 'w', ''}}"), RuntimeError);
}

}  // namespace
}  // namespace vostrel
