#include "warehouse/document_memos.hpp"

#include "library/document_keys.hpp"
#include "library/memo_field.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/tekra/placeholders.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

std::string memoPozycji(std::string_view cPole, const Value& xNowy) {
    return PoleMemo::wedlugID(currentRow(), "OBROTYT", cPole).zapiszLubOdczytaj(xNowy);
}

std::string zeZmiennymiFaktury(const std::string& cTekst) {
    const auto oZmienne = std::make_shared<ZamienZmienne>();
    classObject("FakturaUzupelnij").send("Zmienne", oZmienne);
    return oZmienne->ZmienTekst(cTekst);
}

}  // namespace

std::string POWOD_K(const Value& xNowy) {
    const auto naglowek = [](const Row& wiersz) { return KluczMagazynowy::zWiersza(wiersz).wiersze("OBROTYD"); };
    return PoleMemo(currentRow(), "OBROTYD", "POWOD_K", naglowek).zapiszLubOdczytaj(xNowy);
}

std::string OPIS(const Value& xNowy, std::optional<std::string_view> cTabela, std::optional<bool> lRozwin) {
    const PoleMemo opis = PoleMemo::wedlugIDJesliJest(currentRow(), cTabela.value_or("OBROTYT"), "OPIS");
    return lRozwin.value_or(false) ? opis.zapiszLubOdczytaj(xNowy, zeZmiennymiFaktury) : opis.zapiszLubOdczytaj(xNowy);
}

std::string NAZWA(const Value& xNowa) {
    return memoPozycji("NAZWA", xNowa);
}

std::string SWW(const Value& xNowy) {
    return memoPozycji("SWW", xNowy);
}

std::string OPIS_RZ(const Value& xNowy) {
    return memoPozycji("OPIS_RZ", xNowy);
}

std::string NAZWA_RZ(const Value& xNowa) {
    return memoPozycji("NAZWA_RZ", xNowa);
}

std::string SWW_RZ(const Value& xNowy) {
    return memoPozycji("SWW_RZ", xNowy);
}

}  // namespace vostrel::FunkcjeMagazynu
