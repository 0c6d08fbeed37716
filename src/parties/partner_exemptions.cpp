/*
 * Turns exemption periods into XML text and back. Writing puts each period at the top of the
 * document as an element of its own; reading accepts that shape or a single wrapper around the
 * periods, and passes over elements of other names.
 */
#include "parties/partner.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/xml_document.hpp"

namespace vostrel {
namespace {

constexpr std::string_view cElementOkresu = "okresZwolnienia";

/// The periods stand under the document's own nameless root, or under one named element that holds them all.
std::vector<XmlObject::Ptr> dzieciKorzenia(const XmlDocument& oDokument) {
    const std::vector<XmlObject::Ptr> aGorne = oDokument.getChildList();
    // A document with just one period also has a single top element; the name check keeps that
    // period from being taken for the wrapper.
    return aGorne.size() == 1 && aGorne.front()->getName() != cElementOkresu ? aGorne.front()->getChildList() : aGorne;
}

Wspolnik::OkresZwolnienia okresZElementu(const XmlObject& oElement) {
    const auto atrybut = [&](const std::string& cNazwa) { return oElement.getAttribute(cNazwa).value_or(""); };
    // The values follow the field order of OkresZwolnienia. nKod receives a number even when the
    // attribute is missing, so it is never an empty optional after reading.
    return {atrybut("powod"), Date::parse(atrybut("od")), Date::parse(atrybut("do")), leadingNumber(atrybut("kod"))};
}

}  // namespace

std::vector<Wspolnik::OkresZwolnienia> Wspolnik::okresyZwolnieniaZXML(std::optional<std::string_view> cXml) {
    if (!cXml || isBlank(*cXml))
        return {};
    XmlDocument oDokument;
    oDokument.loadText(*cXml);
    std::vector<OkresZwolnienia> aOkresy;
    for (const XmlObject::Ptr& oElement : dzieciKorzenia(oDokument))
        if (oElement->getName() == cElementOkresu)
            aOkresy.push_back(okresZElementu(*oElement));
    return aOkresy;
}

std::string Wspolnik::okresyZwolnieniaDoXML(const std::optional<std::vector<OkresZwolnienia>>& aOkresy) {
    if (!aOkresy || aOkresy->empty())
        return "";
    XmlDocument oDokument;
    for (const OkresZwolnienia& okres : *aOkresy) {
        const XmlObject::Ptr oElement = oDokument.addChild(cElementOkresu);
        oElement->setAttribute("powod", okres.cPowod);
        oElement->setAttribute("od", okres.dOd.toString());
        oElement->setAttribute("do", okres.dDo.toString());
        // No code and a code of zero are written alike, without the attribute.
        if (const Decimal nKod = okres.nKod.value_or(0); nKod != 0)
            oElement->setAttribute("kod", STRTRIM(nKod));
    }
    return oDokument.saveText();
}

std::string Wspolnik::powodOkresuZwolnieniaPelen(std::optional<std::string_view> cPowod) {
    // An empty optional equals no text, so a missing reason gets the second answer.
    return cPowod == "L4" ? "L4" : "Inny powód";
}

}  // namespace vostrel
