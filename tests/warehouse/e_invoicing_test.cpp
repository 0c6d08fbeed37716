#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/messages.hpp"

namespace vostrel {
namespace {

const Receiver eInvoicing("FunkcjeKSeF");
const Receiver warehouse("FunkcjeMagazynu");

TEST(EInvoicing, FollowsTheFirmsSettings) {
    EXPECT_EQ(eInvoicing("wlaczony"), false);
    eval("oUstawieniaFirmy:KSEF := 'T'");
    EXPECT_EQ(eInvoicing("wlaczony"), true);

    for (const std::string since : {"StoD('')", "'01-02-2006'"}) {
        eval("oUstawieniaFirmy:KSEF_DATA := " + since);
        EXPECT_EQ(eInvoicing("obowiazuje"), false) << since;
    }
    eval("oUstawieniaFirmy:KSEF_DATA := Date()");
    EXPECT_EQ(eInvoicing("obowiazuje"), true);
    EXPECT_EQ(eInvoicing("obowiazuje", eval("Date() - 1")), false);

    EXPECT_EQ(eInvoicing("moznaWystawicPZ", "R-1"), false);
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
    for (const Value& other : Array{"DI ", "off", NIL, 1})
        EXPECT_EQ(eInvoicing("opisWedlugTypu", other), "") << other;
}

Value read(const Value& xml) {
    return warehouse("PobierzDodatkowyOpisZKsefEx", xml);
}

std::string write(const Value& xml, std::string_view descriptions) {
    return warehouse("ZapiszDodatkowyOpisDoKsefEx", xml, eval(descriptions)).text();
}

TEST(AdditionalDescription, IsReplacedAndAllElseStays) {
    const std::string start =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Faktura xmlns=\"urn:fa\">\n<!-- a --><Fa><P_2>A&amp;B</P_2>";
    const std::string line = "\n\t<FaWiersz><P_7>Żółć</P_7></FaWiersz>";
    const std::string end = "</Fa><Stopka/></Faktura>";
    const std::string invoice = start +
                                "<DodatkowyOpis><Klucz> k1 </Klucz><Wartosc>w1</Wartosc></DodatkowyOpis>"
                                "<DodatkowyOpis><NrWiersza>3</NrWiersza><Klucz>k2</Klucz></DodatkowyOpis>" +
                                line + end;

    EXPECT_EQ(read(invoice), eval("{{'k1', 'w1', ''}, {'k2', '', '3'}}"));
    EXPECT_EQ(write(invoice, "{}"), start + line + end);
    EXPECT_EQ(write(invoice, "{{' a<b ', ' c ', ' 2 '}}"),
              start + line +
                  "<DodatkowyOpis><NrWiersza>2</NrWiersza><Klucz>a&lt;b</Klucz><Wartosc>c</Wartosc></DodatkowyOpis>" +
                  end);
}

TEST(AdditionalDescription, KeepsThePrefixOfTheInvoicesNamespace) {
    const auto invoice = [](const std::string& key) {
        return "<n:Faktura xmlns:n=\"urn:fa\"><n:Fa><n:DodatkowyOpis><n:Klucz>" + key +
               "</n:Klucz><n:Wartosc>w</n:Wartosc></n:DodatkowyOpis></n:Fa></n:Faktura>";
    };
    EXPECT_EQ(read(invoice("stary")), eval("{{'stary', 'w', ''}}"));
    EXPECT_EQ(write(invoice("stary"), "{{'nowy', 'w', ''}}"), invoice("nowy"));
}

/// An invoice as the national system has it: its own namespace, three descriptions, lines ending in CR LF.
std::string sampleInvoice() {
    std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "e_invoice.xml", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The text without its descriptions, and with these in their place at the end of its element "Fa". A tag is
/// written with one blank between its attributes, where the sample breaks the line once.
std::string withDescriptions(std::string invoice, std::string_view descriptions) {
    const std::string_view broken = "\"\r\nxmlns=";
    invoice.replace(invoice.find(broken), broken.size(), "\" xmlns=");
    for (std::size_t start; (start = invoice.find("<DodatkowyOpis>")) != std::string::npos;) {
        const std::string_view end = "</DodatkowyOpis>";
        invoice.erase(start, invoice.find(end, start) + end.size() - start);
    }
    return invoice.insert(invoice.find("</Fa>"), descriptions);
}

TEST(AdditionalDescription, OfARealInvoiceChangesNothingElse) {
    const std::string invoice = sampleInvoice();
    ASSERT_THAT(invoice, ::testing::HasSubstr("<Faktura xmlns:etd="));
    const Value descriptions = read(invoice);
    EXPECT_EQ(descriptions, eval("{{'wysokość pozostałej do zapłaty kwoty', '307635 zł', ''},"
                                 " {'W terminie 2026-09-15', 'co najmniej 50% pozostałej kwoty', ''},"
                                 " {'W terminie 2026-10-15', 'pozostała część', ''}}"));

    const std::string rewritten = warehouse("ZapiszDodatkowyOpisDoKsefEx", invoice, descriptions).text();
    EXPECT_EQ(read(rewritten), descriptions);
    EXPECT_EQ(rewritten, withDescriptions(invoice,
                                          "<DodatkowyOpis><Klucz>wysokość pozostałej do zapłaty kwoty</Klucz>"
                                          "<Wartosc>307635 zł</Wartosc></DodatkowyOpis>"
                                          "<DodatkowyOpis><Klucz>W terminie 2026-09-15</Klucz>"
                                          "<Wartosc>co najmniej 50% pozostałej kwoty</Wartosc></DodatkowyOpis>"
                                          "<DodatkowyOpis><Klucz>W terminie 2026-10-15</Klucz>"
                                          "<Wartosc>pozostała część</Wartosc></DodatkowyOpis>"));
    EXPECT_EQ(write(invoice, "{{' nowy ', 'opis', '2'}}"),
              withDescriptions(invoice,
                               "<DodatkowyOpis><NrWiersza>2</NrWiersza><Klucz>nowy</Klucz>"
                               "<Wartosc>opis</Wartosc></DodatkowyOpis>"));
    EXPECT_EQ(write(invoice, "{}"), withDescriptions(invoice, ""));
}

TEST(AdditionalDescription, MakesTheElementsThatAreMissing) {
    EXPECT_EQ(read(""), Array());
    EXPECT_EQ(write(" ", "{}"), "");
    for (const char* xml : {"", "<Faktura/>"})
        EXPECT_THAT(
            write(xml, "{{'k', 'w', ' '}}"),
            ::testing::EndsWith(
                "<Faktura><Fa><DodatkowyOpis><Klucz>k</Klucz><Wartosc>w</Wartosc></DodatkowyOpis></Fa></Faktura>"));
}

TEST(AdditionalDescription, RefusesADamagedInvoice) {
    for (const char* xml :
         {"<Faktura><Fa><P_2>1</P_2>", "faktura", "<?xml version=\"1.0\"?>", "<Faktura/><Faktura/>"}) {
        EXPECT_THROW(read(xml), RuntimeError) << xml;
        EXPECT_THROW(write(xml, "{{'k', 'w', ''}}"), RuntimeError) << xml;
    }
}

TEST(AdditionalDescription, IsNeverWrittenBesideAnotherDocument) {
    EXPECT_EQ(read("<Rachunek/>"), Array());
    EXPECT_EQ(write("<Rachunek/>", "{}"), "<Rachunek/>");
    EXPECT_THROW(write("<Rachunek/>", "{{'k', 'w', ''}}"), RuntimeError);
}

}  // namespace
}  // namespace vostrel
