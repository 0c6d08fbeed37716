/*
 * Runs the searches for a linked warehouse document and for goods, and checks what the user sees.
 * The current row supplies what a call leaves out, and added rows decide whether the search fails,
 * shows one match or offers a list. The ScriptedUser member records failures, host messages and
 * windows, while its queued actions are played by serveShownWindows, so willDo has to come first.
 * A host argument such as Array{2} is the position of the row shown, counted from 1 in the order
 * of addRow.
 */
#include "support/firm.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Receiver wyszukajDokument("WyszukajDokumentMagazynowy");
const Receiver wyszukajTowar("WyszukajTowar");

class Finders : public FirmTest {
protected:
    // The three variables are read as one array, so a switch that changes the code but forgets the
    // name or type fails the comparison. The code comes back padded to three characters, as "M2 ".
    static Value currentWarehouse() { return eval("{cDomyslnyMagazyn, cDomyslnyMagazynNazwa, nDomyslnyMagazynTyp}"); }

    ScriptedUser user;
};
ON_BOTH_STORAGES(Finders);

TEST_P(Finders, SayWhenNothingIsLinked) {
    standOn("WPISY", {{"NUMER_DOK", "FA 1/2024"}});

    EXPECT_EQ(wyszukajDokument("wyszukaj"), false);
    EXPECT_EQ(wyszukajTowar("wyszukaj", "M1", "A"), false);
    EXPECT_THAT(user.failures, ElementsAre("Nie można odnaleźć powiązanego dokumentu magazynowego.",
                                           "Nie można odnaleźć powiązanego towaru."));
    EXPECT_THAT(user.hostMessages, IsEmpty());
}

TEST_P(Finders, ShowTheOneDocumentAndOfferAChoiceOfSeveral) {
    // Symbol, number and month of this row, with the firm's year, make up "WZ 7/03/2024", the
    // number in the entry below.
    addRow("OBROTYD", {{"SYMBOL", "WZ"}, {"MIESIAC", 3}, {"NUMER", 7}, {"NAZWA_SKR", "ALFA"}});
    standOn("WPISY", {{"NUMER_DOK", "WZ 7/03/2024"}});
    const ExpectAreaKept kept;
    EXPECT_EQ(wyszukajDokument("wyszukaj"), true);
    EXPECT_THAT(user.hostMessages, ElementsAre("PlanFaktur:new", "PlanFaktur:Przegladarka", "PlanFaktur:idzDoPozycji"));
    EXPECT_EQ(user.hostArguments.back(), Array{1});

    // The second document matches through FAKTURA although its symbol is FZ. Two matches open a
    // window instead of going straight to the host. The new row is listed first, so choosing item
    // 1 leads to position 2.
    addRow("OBROTYD",
           {{"SYMBOL", "FZ"}, {"FAKTURA", "WZ 7/03/2024"}, {"DATA_FAKT", Date(2024, 3, 5)}, {"WARTOSC_F", 12.3_dec}});
    user.willDo({1, "OK"});
    EXPECT_EQ(wyszukajDokument("wyszukaj"), true);
    serveShownWindows();

    EXPECT_EQ(user.hostArguments.back(), Array{2});
    EXPECT_EQ(user.windows.at(0).title, "Wybierz dokument magazynowy");
    EXPECT_EQ(user.windows.at(0).items,
              (std::vector<Dialog::Item>{{Array{"", "FZ WZ 7/03/2024", "WZ 7/03/2024", "05-03-2024", "12.30"}},
                                         {Array{"ALFA", "WZ 7/03/2024", "", "  -  -    ", "0.00"}}}));
    EXPECT_EQ(user.layouts.at(0).at(1),
              "Przegladarka {10, 45} {680, 420} lines 2 columns 25C 8C 30C 10D 13N stretched 2 focus");
}

TEST_P(Finders, SwitchToTheWarehouseOfTheGoodsWhenItIsAnotherKnownOne) {
    addRow("MAGAZYN", {{"MAGAZYN", "M2"}, {"OPIS", "Hurtownia"}, {"TYP", 1}});
    // M9 has goods but no MAGAZYN row, so it serves below as the unknown warehouse. Being added
    // first, its goods have position 1 and those of M2 position 2.
    addRow("TOWAR", {{"MAGAZYN", "M9"}, {"INDEX", "A"}});
    addRow("TOWAR", {{"MAGAZYN", "M2"}, {"INDEX", "A"}});
    standOn("OBROTYT", {{"MAGAZYN", "M2"}, {"INDEX", "A"}});
    const ExpectAreaKept kept;

    EXPECT_EQ(wyszukajTowar("wyszukaj"), true);
    EXPECT_THAT(user.hostMessages, ElementsAre("GOkno:Aktualizuj", "KartotekaTowarow:new",
                                               "KartotekaTowarow:Przegladarka", "KartotekaTowarow:idzDoPozycji"));
    EXPECT_EQ(user.hostArguments.back(), Array{2});

    // M2 is already current and M9 is unknown, so neither call switches and the count of
    // GOkno:Aktualizuj stays at 1. The index is still taken from the current row.
    wyszukajTowar("wyszukaj", "M2");
    wyszukajTowar("wyszukaj", "M9");
    EXPECT_EQ(user.hostArguments.back(), Array{1});
    EXPECT_EQ(std::ranges::count(user.hostMessages, "GOkno:Aktualizuj"), 1);
    EXPECT_EQ(currentWarehouse(), (Array{"M2 ", "Hurtownia", 1}));
}

TEST_P(Finders, ShowTheGoodsChosenInTheirOwnWarehouse) {
    addRow("MAGAZYN", {{"MAGAZYN", "M2"}, {"OPIS", "Hurtownia"}});
    addRow("TOWAR", {{"MAGAZYN", "M2"}, {"INDEX", "B"}});
    addRow("TOWAR", {{"MAGAZYN", "M1"}, {"INDEX", "A"}, {"NAZWA", "Śruba"}});
    addRow("TOWAR", {{"MAGAZYN", "M1"}, {"INDEX", "A"}, {"NAZWA", "Wkręt"}});

    // Cancelling does not turn the result into false: true means that goods were found and
    // offered. No host message may follow.
    user.willDo({"Anuluj"});
    EXPECT_EQ(wyszukajTowar("wyszukaj", "M1", "A"), true);
    serveShownWindows();
    EXPECT_THAT(user.hostMessages, IsEmpty());
    EXPECT_EQ(user.windows.at(0).items,
              (std::vector<Dialog::Item>{{Array{"M1", "A", "Śruba"}}, {Array{"M1", "A", "Wkręt"}}}));

    // Here the rows are handed over instead of searched for. Item 2 is row 1, the goods of M2, so
    // the current warehouse follows the choice; its type is 0 because that MAGAZYN row sets none.
    user.willDo({2, &Dialog::select});
    wyszukajTowar("wybierz", Array{Array{"TOWAR", 3}, Array{"TOWAR", 1}});
    serveShownWindows();
    EXPECT_EQ(user.hostArguments.back(), Array{1});
    EXPECT_EQ(currentWarehouse(), (Array{"M2 ", "Hurtownia", 0}));
}

}  // namespace
}  // namespace vostrel
