/*
 * Supplies the numbering of invoices: the format for each year, the one-time offer to change it,
 * and the check for gaps after a number is entered. The settings are read on first use and kept in
 * the class variables under data root and year, until `initClass` clears them. The gap check takes
 * a number apart by that format and asks the class that keeps its series whether the numbers just
 * below are free.
 */
#include "warehouse/invoice_numbers.hpp"

#include <map>
#include <utility>

#include "library/class_variables.hpp"
#include "library/defaults.hpp"
#include "library/document_symbols.hpp"
#include "library/search_keys.hpp"
#include "platform/morwal/messages.hpp"
#include "platform/morwal/queries.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/windows/options_editor.hpp"

namespace vostrel {
namespace {

// The leading blanks bring both formats to the same length of 24 characters.
constexpr const char* cFormatRoczny = "    NNNNN/RRRR/CCCCCCCCC";
constexpr const char* cFormatMiesieczny = " NNNNN/MM/RRRR/CCCCCCCCC";

struct Zmienne {
    static constexpr std::string_view owner = "NumerFaktury";

    /// By data root and year.
    std::map<std::pair<std::string, int>, UstawieniaNumeracji> aUstawienia;
    bool lProponowacZmiane = true;
};

UstawieniaNumeracji ustawieniaFirmy(int nRok) {
    // `FIRMA` is queried just for a year that has a folder. Otherwise the empty query leads to the
    // yearly format.
    const Query firma = isFolder(yearFolder(nRok)) ? XQL("FROM FIRMA WHERE ROK={1}", nRok) : Query();
    if (!firma)
        return {cFormatRoczny};
    UstawieniaNumeracji ustawienia{firma->text("FORMAT_FA"), firma->integer("TYP_NUMER")};
    // A blank format is filled in by the preferred numbering. With a preference other than these
    // two it stays blank.
    if (isBlank(ustawienia.cFormat) && ustawienia.nPreferowanaNumeracja == UstawieniaNumeracji::roczna)
        ustawienia.cFormat = cFormatRoczny;
    if (isBlank(ustawienia.cFormat) && ustawienia.nPreferowanaNumeracja == UstawieniaNumeracji::miesieczna)
        ustawienia.cFormat = cFormatMiesieczny;
    return ustawienia;
}

UstawieniaNumeracji odczytajUstawienia(int nRok) {
    // The reference points into the map, so the assignment below stores the settings. A new entry
    // starts with a blank format, which is the sign that it must be read; a format that stays
    // blank is therefore read again at the next call.
    UstawieniaNumeracji& ustawienia = classVariables<Zmienne>().aUstawienia[{KatalogKorzenia(), nRok}];
    if (isBlank(ustawienia.cFormat))
        ustawienia = ustawieniaFirmy(nRok);
    return ustawienia;
}

// A table that cannot be opened counts as having no documents.
bool czySaDokumenty() {
    const OpenTable dokumenty = OTWORZZBIOR("OBROTYD");
    return dokumenty && !dokumenty->atEnd();
}

std::string pytanieOZmiane() {
    using NumerFaktury::numeracja;
    // The sample number is made by `numeracja` itself, so it follows the format now in force.
    return join({"Obecna numeracja faktur ustawiona jest jako:", trim(numeracja.format()), "",
                 "Gdzie:", "NNNNN - Numer faktury z zerami wiodącymi", "nnnnn - Numer faktury bez zer wiodących",
                 "MM - Miesiąc faktury z formacie dwucyfrowym", "mm - Miesiąc faktury",
                 "RRRR - Rok faktury w formacie czterocyfrowym", "RR - Rok faktury w formacie dwucyfrowym",
                 "CCCCCCCCC - Trzeci człon faktury", "", "Przykład:", numeracja.zrob(RokKsiegowy(), 3, 12), "",
                 "Ponieważ w tym roku nie wystawiono jeszcze żadnych faktur możesz zmienić numerację faktur.",
                 "Dopóki nie wystawisz dokumentu będziesz mógł zmienić numerację faktur w danych firmy.", "",
                 "Czy chcesz teraz zmienić numerację?"},
                "\r\n");
}

/// A series of numbers: the application's class that keeps it, and how a gap in it is reported.
struct Seria {
    std::string_view cKlasa;
    std::string_view cPominieto;
};

// The first matching test decides. A farmer's invoice stays in its own series even when it is
// flagged as a receipt, and a symbol that is not numbered has no series.
std::optional<Seria> seriaSymbolu(const RowView& naglowek, std::string_view cSymbol, std::optional<bool> lParagon) {
    if (!Symbole::numerowane.zawiera(cSymbol))
        return std::nullopt;
    if (Symbole::fakturRolnika.zawiera(cSymbol))
        return Seria{"NumeracjaFakturRR", "Pominięto fakturę "};
    if (Symbole::paragony.zawiera(cSymbol) || lubPole(lParagon, naglowek, "LPARA"))
        return Seria{"NumeracjaParagonow", "Pominięto paragon "};
    return Seria{"NumeracjaFaktur", "Pominięto fakturę "};
}

void ostrzezOPominieciu(const Seria& seria, const CzlonyNumeru& pominiety) {
    // The format is that of the missing number's own year, which need not be the current one.
    NIEPOWODZENIE(std::string(seria.cPominieto) +
                      FormatNumeru(NumerFaktury::numeracja.format(pominiety.nRok)).zrob(pominiety) +
                      ". Proszę sprawdzić wprowadzaną numerację.\r\n\r\n"
                      "Ostrzeżenie to można wyłączyć w opcjach programu dotyczących numeracji faktur.",
                  "Ostrzeżenie");
}

}  // namespace

// `constinit` has the object ready before any code runs. It holds a function pointer, so no
// settings are read until they are needed.
constinit const Numeracja NumerFaktury::numeracja{
    .odczytajUstawienia = odczytajUstawienia,
    .cPoleNumeru = "FAKTURA",
    .cPoleRoku = "ROK",
    .nSzerokoscKlucza = SzerokoscKlucza::numerDokumentu,
    .lMiesiacBezSeparatora = true,
    .cDokumentu = "faktury",
    .cDokumentow = "faktur",
};

// `lProponowacZmiane` is left alone, so clearing the settings does not bring the question back.
void NumerFaktury::initClass() {
    classVariables<Zmienne>().aUstawienia.clear();
}

bool NumerFaktury::sprawdzCzyMoznaZmienic() {
    // The flag is lowered before anything else is tested, so existing documents or a refusal also
    // use up the single offer. Documents are looked for before asking, because the question says
    // that there are none.
    if (!std::exchange(classVariables<Zmienne>().lProponowacZmiane, false) || czySaDokumenty() ||
        !PYTANIE(pytanieOZmiane()))
        return false;
    OknoEdycjiOpcji::Stworz("Numeracja faktur oraz dokumentów magazynowych");
    return true;
}

bool NumerFaktury::sprawdzCzyZachowanaCiaglosc(const RowView& naglowek, std::optional<std::string_view> cFaktura,
                                               std::optional<bool> lDowolnyNumer,
                                               std::optional<std::string_view> cSymbol, std::optional<bool> lParagon) {
    if (lubPole(lDowolnyNumer, naglowek, "FAKTURA_DN"))
        return true;
    const std::string cSymbolDokumentu = lubPole(cSymbol, naglowek, "SYMBOL");
    const std::optional<Seria> seria = seriaSymbolu(naglowek, cSymbolDokumentu, lParagon);
    if (!seria)
        return true;

    const std::string cNumer = lubPole(cFaktura, naglowek, "FAKTURA");
    const FormatNumeru format(numeracja.format());
    // Year, month and third part stay fixed in the loop below; just the number goes down, so the
    // check stays within one series.
    CzlonyNumeru czlony{format.rok(cNumer), format.miesiac(cNumer), format.numer(cNumer), format.trzeciCzlon(cNumer)};
    constexpr int nSprawdzanych = 4;
    // Number 12 tests 12, 11, 10 and 9, so a gap at 8 goes unnoticed. Number 2 tests 2 and 1 and
    // stops, since numbering starts at 1.
    for (int i = 0; i < nSprawdzanych && czlony.nNumer >= 1; ++i, czlony.nNumer -= 1) {
        const Value xWolny =
            classObject(seria->cKlasa)
                .send("wolny", czlony.nRok, cSymbolDokumentu, czlony.nMiesiac, czlony.nNumer, czlony.cTrzeciCzlon);
        if (xWolny.logical()) {
            // The highest free number is reported, and the check ends there with a single warning.
            ostrzezOPominieciu(*seria, czlony);
            return false;
        }
    }
    return true;
}

std::string FunkcjeMagazynu::kluczFaktury(const RowView& wiersz, const Value& xRok, std::optional<int> nMiesiac,
                                          const std::optional<Decimal>& nNumer) {
    return NumerFaktury::numeracja.indeks(wiersz, xRok, nMiesiac, nNumer);
}

}  // namespace vostrel
