/*
 * Reads the additional descriptions out of an invoice's XML, and replaces them as a whole set.
 * Both directions use one loader and one path that ignores prefixes. Writing first removes the old
 * elements, then finds or creates `Faktura` and `Fa`, picks the child that the new elements must
 * precede, adds them there, and only then turns the document back into text.
 */
#include "warehouse/additional_description.hpp"

#include <algorithm>
#include <array>

#include "platform/morwal/errors.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/xml_document.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

// An invoice may give its namespace a prefix.
constexpr auto dowolnyPrefiks = XmlObject::Prefixes::ignored;

// A missing or blank text gives an empty document, from which the writer can build an invoice
// skeleton.
XmlDocument wczytaj(std::optional<std::string_view> cXml) {
    XmlDocument oDokument;
    if (cXml && !isBlank(*cXml))
        oDokument.loadText(*cXml, XmlDocument::Tops::one);
    return oDokument;
}

std::vector<XmlObject::Ptr> elementyOpisu(const XmlDocument& oDokument) {
    return oDokument.select("/Faktura/Fa/DodatkowyOpis", dowolnyPrefiks);
}

/// The children of `Fa` that the structure of the invoice puts after its descriptions.
constexpr std::array<std::string_view, 8> aPoOpisach{"FakturaZaliczkowa", "ZwrotAkcyzy", "FaWiersz",
                                                     "FaWiersze",         "Rozliczenie", "Platnosc",
                                                     "WarunkiTransakcji", "Zamowienie"};

// Without a colon `find` gives `npos`, and adding 1 wraps it to 0, so the whole name is kept.
// "tns:FaWiersz" gives "FaWiersz".
std::string_view bezPrefiksu(std::string_view cNazwa) {
    return cNazwa.substr(cNazwa.find(':') + 1);
}

/// Where the descriptions go: an invoice that has them anywhere else is refused by the national system.
XmlObject::Ptr pierwszyPoOpisach(const XmlObject& oFa) {
    for (const XmlObject::Ptr& oDziecko : oFa.getChildList())
        if (std::ranges::find(aPoOpisach, bezPrefiksu(oDziecko->getName())) != aPoOpisach.end())
            return oDziecko;
    return nullptr;
}

XmlObject::Ptr znajdzLubDodaj(XmlObject& oRodzic, std::string_view cNazwa) {
    const XmlObject::Ptr oElement = oRodzic.selectSingleNode(cNazwa, dowolnyPrefiks);
    return oElement ? oElement : oRodzic.addChild(cNazwa);
}

void dopisz(XmlObject& oFa, const XmlObject::Ptr& oNastepny, const DodatkowyOpis& opis) {
    const XmlObject::Ptr oOpis = oFa.addChild("DodatkowyOpis");
    // Each new element is added last and then put before the same sibling, so the descriptions
    // keep the order of the list. Without such a sibling the end is already the right place.
    if (oNastepny)
        oFa.insertChild(*oOpis, *oNastepny);
    // A blank row number adds no element at all, which marks the description as one of the whole
    // invoice.
    if (opis.cNrWiersza && !isBlank(*opis.cNrWiersza))
        oOpis->addChild("NrWiersza", trim(*opis.cNrWiersza));
    oOpis->addChild("Klucz", trim(opis.cKlucz));
    oOpis->addChild("Wartosc", trim(opis.cWartosc));
}

}  // namespace

std::vector<DodatkowyOpis> PobierzDodatkowyOpisZKsefEx(std::optional<std::string_view> cXml) {
    std::vector<DodatkowyOpis> aOpisy;
    for (const XmlObject::Ptr& oOpis : elementyOpisu(wczytaj(cXml))) {
        const auto tekst = [&](std::string_view cNazwa) {
            return trim(oOpis->selectTextValue(cNazwa, dowolnyPrefiks));
        };
        // The row number is always set here, so a reader has to test it for blank and not for
        // presence.
        aOpisy.push_back({tekst("Klucz"), tekst("Wartosc"), tekst("NrWiersza")});
    }
    return aOpisy;
}

std::string ZapiszDodatkowyOpisDoKsefEx(std::optional<std::string_view> cXml,
                                        const std::optional<std::vector<DodatkowyOpis>>& aOpisy) {
    const bool lSaOpisy = aOpisy && !aOpisy->empty();
    // An empty list still goes on when there is XML, because the old descriptions have to be
    // removed from it.
    if (!lSaOpisy && isBlank(cXml.value_or("")))
        return "";

    XmlDocument oDokument = wczytaj(cXml);
    // The loop runs over a vector gathered beforehand, so taking elements out of the tree does not
    // disturb it.
    for (const XmlObject::Ptr& oStary : elementyOpisu(oDokument))
        oStary->remove();
    if (lSaOpisy) {
        const XmlObject::Ptr oFa = znajdzLubDodaj(*znajdzLubDodaj(oDokument, "Faktura"), "Fa");
        // With a top element `Nota`, the line above has just added `Faktura` beside it, which
        // makes two. The check therefore has to follow that line.
        if (oDokument.getChildList().size() > 1)
            RAISEERROR("Tekst XML nie jest fakturą: brak elementu Faktura.");
        const XmlObject::Ptr oNastepny = pierwszyPoOpisach(*oFa);
        for (const DodatkowyOpis& opis : *aOpisy)
            dopisz(*oFa, oNastepny, opis);
    }
    return oDokument.saveText();
}

}  // namespace vostrel::FunkcjeMagazynu
