/*
 * Turns the bank's answers, in JSON, in XML or as a whole table file, into a `Notowanie` for the
 * number of units that the caller asks for. It keeps no state: `zAPI` picks the parser by the
 * text, and `zPlikuTabeli` searches a file for one currency.
 */
#include "rates/nbp_answers.hpp"

#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/json_document.hpp"
#include "platform/tekra/xml_document.hpp"

namespace vostrel {
namespace {

Notowanie zJSON(std::string_view cOdpowiedz) {
    JsonDocument dokument;
    dokument.loadText(cOdpowiedz);
    return {leadingNumber(dokument.selectValue("/rates/1/mid")), dokument.selectValue("/rates/1/no")};
}

Notowanie zXML(std::string_view cOdpowiedz) {
    XmlDocument dokument;
    dokument.loadText(cOdpowiedz);
    const auto oKurs = dokument.selectSingleNode("/ExchangeRatesSeries/Rates/Rate");
    return oKurs ? Notowanie{leadingNumber(oKurs->selectTextValue("/Mid")), oKurs->selectTextValue("/No")}
                 : Notowanie();
}

/// Unlike the API, a file quotes each currency for a number of units of its own.
Decimal jednostkiPozycji(const XmlObject& oPozycja) {
    const auto oPrzelicznik = oPozycja.selectSingleNode("/przelicznik");
    return oPrzelicznik ? leadingNumber(oPrzelicznik->getValue()) : 1;
}

}  // namespace

Notowanie OdpowiedzNBP::zAPI(std::string_view cOdpowiedz, const Decimal& nPrzelicznik) {
    // The first character decides, so a text that does not open with a brace, even because of a
    // leading blank, goes to the XML parser.
    Notowanie notowanie = cOdpowiedz.starts_with('{') ? zJSON(cOdpowiedz) : zXML(cOdpowiedz);
    if (notowanie.maKurs())
        notowanie.nKurs *= nPrzelicznik;
    return notowanie;
}

Notowanie OdpowiedzNBP::zPlikuTabeli(std::string_view cPlik, std::string_view cKod, const Decimal& nPrzelicznik) {
    XmlDocument dokument;
    dokument.loadText(cPlik);
    Notowanie notowanie;
    if (std::string cNumer = dokument.selectTextValue("/tabela_kursow/numer_tabeli"); !isBlank(cNumer))
        notowanie.cTabela = std::move(cNumer);

    for (const auto& oPozycja : dokument.select("/tabela_kursow/pozycja")) {
        const auto oKurs = oPozycja->selectSingleNode("/kurs_sredni");
        const auto oKod = oPozycja->selectSingleNode("/kod_waluty");
        // Just the file's code is put in upper case here, so a lower-case `cKod` would match
        // nothing.
        if (oKurs && oKod && upper(oKod->getValue()) == cKod) {
            // The file writes a decimal comma. A position of 2,73 for 100 units gives 0.0273 when
            // one unit is asked for, and 2.73 for 100.
            notowanie.nKurs =
                leadingNumber(replaceAll(oKurs->getValue(), ",", ".")) * nPrzelicznik / jednostkiPozycji(*oPozycja);
            return notowanie;
        }
    }
    // A fresh quotation, since `notowanie` may already hold the table's number, which must not go
    // out without a rate.
    return {};
}

}  // namespace vostrel
