/*
 * Checks what the library offers to callers outside it. Each listed class is looked up as a C
 * symbol and through the runtime, and both ways must lead to the same class object, while plain
 * functions must be found both ways too. A second test sends messages to hidden and protected
 * members and expects the runtime to refuse them. The last one runs the self-check classes one
 * after another in a firm, on both storages.
 */
#include "platform/runtime/loaded_library.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/text.hpp"
#include "support/firm.hpp"

namespace vostrel {
namespace {

// clang-format off
constexpr std::array ruleClasses{
    "Bank", "DaneRoczne", "Ewidencje", "FunkcjeAmortyzacji", "FunkcjeKSeF", "FunkcjeKsiegowe", "FunkcjeMagazynu",
    "FunkcjeRozliczenia", "FunkcjeSrodkowTrwalych", "FunkcjeZalacznikowDokumentowMagazynowych", "IBAN", "KodKraju",
    "KontoKsiegowe", "Kontrahent", "KrajRekord", "KsiegowanieAutomatyczne", "Kursy", "KursyEBC", "KursyNBP",
    "MikroRachunek", "NIP", "NRS", "NumerDokumentu", "NumerDokumentuSrodkaTrwalego", "NumerFaktury",
    "OsobaWspolpracujaca", "PESEL", "PodatekDochodowy", "Pojazd", "Pole", "PoleNumeruEwidencji",
    "RozliczenieKwartalne", "SprawdzDuplikat", "StawkiVAT", "Szablony", "Towar", "Waluta", "Wspolnik",
    "WyszukajDokument", "WyszukajDokumentMagazynowy", "WyszukajTowar", "ZVBinEksport", "ZVZestawFormularzy",
    "Zelvana", "ZelvanaLauncher"};

// SelfChecks below runs this same list, so a name added here is both looked up as an export and
// run as a check.
constexpr std::array selfCheckClasses{
    "BankXUnit", "IBANXUnit", "KodKrajuXUnit", "KontrahentXUnit", "MikroRachunekXUnit", "NRSXUnit", "PESELXUnit",
    "RozliczenieKwartalneXUnit", "StawkiVATXUnit", "TowarXUnit"};

constexpr std::array plainFunctions{
    "BLOKPOLAR", "KWOTAPRZYCHODUOPODATKOWAWGSTAWKI", "POBIERZSTAWKI", "POBIERZSTRUKTURERYCZALTU",
    "STAWKARYCZALTUBAZADOCOMBO", "STAWKARYCZALTUCOMBODOBAZA", "STAWKARYCZALTUFORMATUJ", "XQLDOKUMENTKSIEGOWY",
    "ZVWERSJANADUZA"};
// clang-format on

static_assert(ruleClasses.size() + selfCheckClasses.size() == 55 && plainFunctions.size() == 9);

TEST(Exports, AreReachedByNameAndAsCSymbolsWithoutAFirm) {
    const LoadedLibrary library(VOSTREL_LIBRARY);
    std::vector<std::string> classes(ruleClasses.begin(), ruleClasses.end());
    classes.insert(classes.end(), selfCheckClasses.begin(), selfCheckClasses.end());

    for (const std::string& name : classes) {
        // The symbol is the class name in upper case: "Bank" is exported as BANK, while
        // className() still gives "Bank".
        const auto classFunction = reinterpret_cast<Class* (*)()>(library.symbol(upper(name)));
        ASSERT_NE(classFunction, nullptr) << name;
        EXPECT_EQ(classFunction()->className(), name);
        // Compares pointers, not names, so a second class object of the same name would fail here.
        EXPECT_EQ(call(name).object().get(), classFunction());
    }
    // These names are listed in upper case already, so both lookups take them unchanged.
    for (const char* name : plainFunctions) {
        EXPECT_NE(library.symbol(name), nullptr) << name;
        EXPECT_NE(Module::findFunction(name), nullptr) << name;
    }
}

TEST(Exports, RefuseHiddenAndProtectedMembersFromOutside) {
    constexpr std::pair<const char*, const char*> members[] = {
        {"Kontrahent", "pobierzNazwe"},         {"Kontrahent", "XqlOpen"}, {"FunkcjeRozliczenia", "dodajDoTerminarza"},
        {"FunkcjeRozliczenia", "usunZerowe"},   {"Zelvana", "instPath"},   {"ZelvanaLauncher", "tworzPola"},
        {"ZelvanaLauncher", "uzupelnijPozycje"}};
    for (const auto& [className, member] : members)
        EXPECT_EQ(errorOf([&] { Receiver{className}(member); }),
                  std::string(className) + ':' + member + ": unknown message");

    // Variables belong to an instance, so one is created first. Reading and assigning are refused
    // with different texts, hence the two checks.
    const Receiver reader = Receiver("ZVBinEksport")("new");
    for (const std::string variable : {"aDane", "nKursor"}) {
        EXPECT_EQ(errorOf([&] { reader(variable); }), "ZVBinEksport:" + variable + ": unknown message");
        EXPECT_EQ(errorOf([&] { reader.object().assign(variable, Array()); }),
                  "ZVBinEksport:" + variable + ": no such variable to assign");
    }
}

using SelfChecks = FirmTest;
ON_BOTH_STORAGES(SelfChecks);

TEST_P(SelfChecks, AllHoldOneAfterAnother) {
    for (const char* name : selfCheckClasses)
        EXPECT_TRUE(passesSelfCheck(name));
}

}  // namespace
}  // namespace vostrel
