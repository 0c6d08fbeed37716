/*
 * Reads or writes the long texts of a document's header and lines. Each method only works out
 * which memo is meant, by the row's ID or, for the correction reason, by the document's key;
 * `zapiszLubOdczytaj` then writes or reads, depending on the value it is given.
 */
#include "warehouse/document_memos.hpp"

#include "library/document_keys.hpp"
#include "library/memo_field.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/tekra/placeholders.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

std::string memoPozycji(const RowView& pozycja, std::string_view cPole, const Value& xNowy) {
    return PoleMemo::wedlugID(pozycja, "OBROTYT", cPole).zapiszLubOdczytaj(xNowy);
}

std::string zeZmiennymiFaktury(const RowView& wiersz, const std::string& cTekst) {
    // The host's class fills this object in place, and it is read again after the call.
    const auto oZmienne = std::make_shared<ZamienZmienne>();
    {
        // The host's invoice class fills them while the row is its current record.
        const SelectedRow naWierszu(wiersz);
        classObject("FakturaUzupelnij").send("Zmienne", oZmienne);
    }
    return oZmienne->ZmienTekst(cTekst);
}

}  // namespace

std::string POWOD_K(const RowView& wiersz, const Value& xNowy) {
    // Goes from the given row to the document's key and from there to the header, so the row may
    // come from either table.
    const auto naglowek = [](const RowView& dokumentu) {
        return KluczMagazynowy::zWiersza(dokumentu).wiersze("OBROTYD");
    };
    return PoleMemo(wiersz, "OBROTYD", "POWOD_K", naglowek).zapiszLubOdczytaj(xNowy);
}

std::string OPIS(const RowView& wiersz, const Value& xNowy, std::optional<std::string_view> cTabela,
                 std::optional<bool> lRozwin) {
    const PoleMemo opis = PoleMemo::wedlugIDJesliJest(wiersz, cTabela.value_or("OBROTYT"), "OPIS");
    // Here placeholders come back as stored. A text that is to be edited and written back must be
    // read this way, or the filled-in values would replace its placeholders for good.
    if (!lRozwin.value_or(false))
        return opis.zapiszLubOdczytaj(xNowy);
    return opis.zapiszLubOdczytaj(xNowy, [&](const std::string& cTekst) { return zeZmiennymiFaktury(wiersz, cTekst); });
}

std::string NAZWA(const RowView& pozycja, const Value& xNowa) {
    return memoPozycji(pozycja, "NAZWA", xNowa);
}

std::string SWW(const RowView& pozycja, const Value& xNowy) {
    return memoPozycji(pozycja, "SWW", xNowy);
}

std::string OPIS_RZ(const RowView& pozycja, const Value& xNowy) {
    return memoPozycji(pozycja, "OPIS_RZ", xNowy);
}

std::string NAZWA_RZ(const RowView& pozycja, const Value& xNowa) {
    return memoPozycji(pozycja, "NAZWA_RZ", xNowa);
}

std::string SWW_RZ(const RowView& pozycja, const Value& xNowy) {
    return memoPozycji(pozycja, "SWW_RZ", xNowy);
}

}  // namespace vostrel::FunkcjeMagazynu
