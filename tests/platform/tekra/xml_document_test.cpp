/*
 * Tests loading, searching, changing and saving XML through the messages that expressions would
 * send. Each test starts with a new document, loads text or a file into it, reaches elements by
 * path and compares values or the saved text. Saving is checked byte for byte, since untouched
 * parts must come back exactly as loaded.
 */
#include "platform/runtime/files.hpp"
#include "platform/runtime/text.hpp"
#include "support/messages.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {
namespace {

using ::testing::HasSubstr;

class Xml : public ::testing::Test {
protected:
    Receiver at(const char* path) const { return xml("selectSingleNode", path); }

    const Receiver xml = Receiver("XmlDocument")("new");
};

TEST_F(Xml, FindsElementsByPathsWithOrWithoutPrefixes) {
    xml("load", NIL, "<m:A xmlns:m='u'><m:B v='1'/><!--c--><C/><B v='2'><D>x</D></B></m:A>");

    // A plain path needs the name as written, so /A misses m:A. With true as the last argument
    // prefixes are ignored, and /A/B finds both m:B and B.
    EXPECT_EQ(xml("selectSingleNode", "/A"), NIL);
    EXPECT_EQ(xml("select", "/A/B", NIL, NIL, true).array().size(), 2);
    EXPECT_EQ(at("/m:A")("getChildList").array().size(), 3);
    EXPECT_EQ(at("/m:A/B")("getAtribute", "v"), "2");
    EXPECT_EQ(at("/m:A/B")("getAtribute", "w"), NIL);
    EXPECT_EQ(at("/m:A/B")("selectValue", "/D"), "x");
    EXPECT_EQ(at("/m:A/B")("selectTextValue", "/E"), "");
}

TEST_F(Xml, ReadsReferencesAndLineEndsAsXmlDefinesThem) {
    // In an attribute the line end and the tab each become one blank, while &#10; stays a newline
    // and must be saved as a reference to survive the next load. In content \r\n becomes \n, and
    // CDATA is taken literally.
    xml("load", NIL, "<A v='a\r\n\tb&#10;\"'> &lt;&#x17C;&#380;\r\n<!--c--><![CDATA[&amp;<]]></A>");
    EXPECT_EQ(at("/A")("getValue"), " <żż\n&amp;<");
    EXPECT_EQ(at("/A")("getAtribute", "v"), "a  b\n\"");
    EXPECT_THAT(xml("save").text(), HasSubstr("b&#10;&quot;\">"));
}

TEST_F(Xml, SavesWhatWasNotChangedAsItWasLoaded) {
    const std::string invoice =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<?style a?><!-- c -->\r\n"
        "<t:F xmlns:t=\"urn:f\">\r\n\t<t:N> A &amp; &#66; </t:N><t:S> </t:S><![CDATA[<]]>\r\n\t<t:Old/></t:F>\r\n";
    xml("load", NIL, "\xEF\xBB\xBF" + invoice);
    const Receiver old = at("/t:F/t:Old");
    old("remove");
    // The new element takes the prefix of its parent and the place at the end that Old has left.
    // The removed element stays readable through old.
    at("/t:F")("addChild", "New", "ż");

    EXPECT_EQ(xml("save"), replaceAll(invoice, "<t:Old/>", "<t:New>ż</t:New>"));
    EXPECT_EQ(old("getName"), "t:Old");
}

TEST_F(Xml, KeepsSeveralTopElementsAndAnyTextThroughSavingAndLoading) {
    const std::string text = " <a> &amp; \"ż\" ]]>\t\r\n";
    const Value root = xml("getRootElement");
    const Value first = Receiver("XmlObject")("new", root, "A");
    Receiver{first}("setAtribute", "v", text);
    Receiver{root}("addChild", first);
    Receiver{root}("addChild", "B", text);
    // Naming root when an element is made does not put it into the tree; addChild does, so two top
    // elements are saved.
    Receiver("XmlObject")("new", root, "NeverAdded");
    xml("load", NIL, xml("save", NIL, NIL, false));

    EXPECT_EQ(Receiver(xml("getRootElement"))("getChildList").array().size(), 2);
    EXPECT_EQ(at("/A")("getAtribute", "v"), text);
    EXPECT_EQ(at("/B")("getValue"), text);
    EXPECT_THROW(Receiver{first}("addChild", first), RuntimeError);
    EXPECT_THROW(at("/A")("addChild", "a><b"), RuntimeError);
    EXPECT_THROW(at("/A")("addChild", "C", "\x01"), RuntimeError);
}

TEST_F(Xml, ReadsBytesInTheDeclaredEncodingAndSavesUtf8) {
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>";
    // \xB1 is ą in ISO-8859-2. The second text is already UTF-8 despite its declaration, and must
    // give the same letter.
    for (const char* content : {"<A>\xB1</A>", "<A>ą</A>"}) {
        xml("load", NIL, declaration + content);
        EXPECT_EQ(at("/A")("getValue"), "ą");
    }

    const TemporaryFolder folder;
    replaceFile(folder / "a.xml", declaration + "<A>SP\xD3\xA3KA</A>");  // these bytes would also pass for UTF-8
    xml("load", folder / "a.xml");
    xml("save", NIL, folder / "a.xml");
    EXPECT_EQ(readFile(folder / "a.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><A>SPÓŁKA</A>");
    EXPECT_THAT(errorOf([&] { xml("load", folder / "b.xml"); }), HasSubstr("b.xml"));
}

TEST_F(Xml, RefusesWhatIsMalformedAndStaysAsItWas) {
    // Nesting of 10,000 elements is well formed, yet it is refused like the malformed texts.
    const std::string thousands(10'000, '.');
    xml("load", NIL, "<A/>");
    // The text with a zero byte is given its length of 6, since it would otherwise end at that
    // byte.
    for (const std::string& text : std::vector<std::string>{
             "404 NotFound", "<A>", "<A></B>", "<A/>x", "<A/><", "<A v='1' v='2'/>", "<A v='<'/>", "<A>a & b</A>",
             "<A>&#0;</A>", "<A>&#xD800;</A>", "<A>\xFF</A>", std::string("<A/>\0<", 6),
             "<!DOCTYPE A [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><A>&e;</A>",
             replaceAll(thousands, ".", "<A>") + replaceAll(thousands, ".", "</A>")})
        EXPECT_THAT(errorOf([&] { xml("load", NIL, text); }), HasSubstr("malformed XML")) << text.substr(0, 30);
    EXPECT_EQ(xml("save"), "<A/>");
}

}  // namespace
}  // namespace vostrel
