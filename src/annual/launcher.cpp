/*
 * Runs the window from which the annual-return program is started or a stored return deleted.
 * Opening it creates the window and its fields, shows it, and only then loads the entries: the
 * program, the partners and the stored returns, sorted together and handed to the tree. Each tree
 * item carries its entry as a value, and the buttons act on what the marked item carries. Deleting
 * goes back to the full list, since the tree shows one version of a return while the list holds
 * them all.
 */
#include "annual/launcher.hpp"

#include <array>

#include "annual/launcher_tree.hpp"
#include "annual/program.hpp"
#include "annual/stored_returns.hpp"
#include "library/defaults.hpp"
#include "platform/morwal/messages.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/morwal/system.hpp"
#include "platform/morwal/tables.hpp"
#include "platform/morwal/texts.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/files.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/windows/activity_windows.hpp"

namespace vostrel {
namespace {

using Rodzaj = PozycjaZelvany::Rodzaj;

constexpr Extent aRozmiar{600, 400};
constexpr int nOdstep = 10;
// 45 leaves room for the button row: a gap of 10, a button of 25 and another gap of 10.
constexpr Position aPozycjaListy{nOdstep, 45};
// Comes to 580 by 345, which leaves the same gap of 10 at the other three edges.
constexpr Extent aRozmiarListy{aRozmiar.width - 2 * nOdstep, aRozmiar.height - nOdstep - aPozycjaListy.y};
constexpr Extent aRozmiarPrzycisku{100, 25};

// A shortcut is 65536 plus the key's Windows code.
constexpr int nKlawiszF2 = 0x1'0071;
constexpr int nKlawiszF8 = 0x1'0077;

struct Przycisk {
    const char* cNapis;
    Ikona nIkona;
    const char* cPomoc;
    int nSkrot;
    void (ZelvanaLauncher::*bAkcja)();
};

// The buttons are created and laid out from left to right in this order.
constexpr std::array<Przycisk, 3> aOpisyPrzyciskow{{
    {"Otwórz", Ikona::ok, "Naciśnij jeśli chcesz otworzyć wybraną opcję.", nKlawiszF2, &ZelvanaLauncher::uruchom},
    {"Usuń", Ikona::usun, "Naciśnij jeśli chcesz usunąć wybrane zeznanie.", nKlawiszF8, &ZelvanaLauncher::usun},
    {"Anuluj", Ikona::anuluj, "Naciśnij jeśli chcesz zamknąć i wrócić.", 0, &ZelvanaLauncher::destroy},
}};
// The place of "Usuń" in the table above, and so in aPrzyciski too. It must follow that row if the
// order changes.
constexpr std::size_t nPrzyciskUsun = 1;

/// Those of the current accounting year, whatever the tax year.
std::vector<PozycjaZelvany> wspolnicy() {
    std::vector<PozycjaZelvany> aWspolnicy;
    for (const RowView& oWiersz : OTWORZZBIOR("WSPOLNIK")) {
        aWspolnicy.push_back(
            {.nRodzaj = Rodzaj::wspolnik, .cNip = oWiersz.trimmed("NIP"), .cPesel = oWiersz.trimmed("PESEL")});
        // The names go through this method, not the initialiser above, so that the sort key and
        // the shown name get filled as well.
        aWspolnicy.back().ustawOsobe(oWiersz.trimmed("IMIE"), oWiersz.trimmed("NAZWISKO"));
    }
    return aWspolnicy;
}

// Joins the digits of the date and of the time with a random number padded to five places, so that
// 42 becomes 00042.
std::string utworzUID() {
    const Moment oTeraz = now();
    return oTeraz.date.toDigits() + without(oTeraz.timeOfDay(), ":") + zeroPadded(RANDOM(99'999), 5);
}

// Gives the parameters in the form that Zelvana::uruchom expects: the file's path for a stored
// return, five pairs of name and value for a partner, and nothing for the program itself.
Array parametry(const PozycjaZelvany& oPozycja) {
    if (oPozycja.nRodzaj == Rodzaj::zestawienie)
        return {NORMALIZEDIR(oPozycja.cPlik)};
    if (oPozycja.nRodzaj == Rodzaj::wspolnik)
        return {Array{"qvuid", BEZPOLSKICHZNAKOW(oPozycja.cOsoba + ' ' + utworzUID())},
                Array{"qvwimie", oPozycja.cImie}, Array{"qvwnazwisko", oPozycja.cNazwisko},
                Array{"qvwnip", oPozycja.cNip}, Array{"qvwpesel", oPozycja.cPesel}};
    return {};
}

}  // namespace

void ZelvanaLauncher::init(std::optional<int> nRokPodatkowy) {
    nRok = lubRokKsiegowy(nRokPodatkowy);
    OknoModalne::init(aRozmiar, "Zelvana " + STRTRIM(nRok));
    create();
    onClose = akcja(&ZelvanaLauncher::destroy);
    tworzPola();
    // Without a created window there is nothing to measure, show or fill.
    if (status() != Status::created)
        return;

    // The height that the frame adds to the drawing area. With a frame of 30 the minimum height
    // becomes 430, which keeps the 400 that the layout counts on.
    const int nRamka = currentSize().height - drawingareaCurrentSize().height;
    minSize = {aRozmiar.width, aRozmiar.height + nRamka};
    centruj(minSize);
    show();

    try {
        // The notice lives until the end of this block, so on an error it is gone before the
        // handler destroys the window.
        const OknoOczekiwania oCzekaj("Przygotowywanie danych...");
        uzupelnijPozycje();
    } catch (...) {
        destroy();  // the caller gets the error and no window, so none may stay on the screen
        throw;
    }
}

void ZelvanaLauncher::uruchom() {
    const auto oZaznaczony = oLista->getData();
    // An item without data is a person's group. With nothing marked at all the method goes on and
    // starts the program without parameters.
    if (oZaznaczony && oZaznaczony->xDane.isNil())
        return;
    Zelvana::uruchom(nRok, oZaznaczony ? parametry(fromValue<PozycjaZelvany>(oZaznaczony->xDane)) : Array());
    // Reached only if the start did not throw, so after an error the window stays open.
    destroy();
}

void ZelvanaLauncher::usun() {
    const std::optional<PozycjaZelvany> oUsuwane = zaznaczoneZestawienie();
    // The question is asked only once a stored return is known to be marked; otherwise the method
    // ends silently.
    if (!oUsuwane || !PYTANIENACZAS("Czy jesteś pewien że chcesz usunąć wybrane zestawienie?\r\n"
                                    "Uwaga!\r\n"
                                    "Usunięcie zestawienia jest nieodwracalne."))
        return;
    // Goes through the full list because the tree has one item per return: a return stored in
    // three versions is one item but three files.
    for (const PozycjaZelvany& oPozycja : aPozycje)
        if (oPozycja.nRodzaj == Rodzaj::zestawienie && oPozycja.cIdentyfikator == oUsuwane->cIdentyfikator)
            removeFile(NORMALIZEDIR(oPozycja.cPlik));
    // Reads the folder again instead of editing the list, so a file that is still there shows up
    // again.
    uzupelnijPozycje();
}

void ZelvanaLauncher::uaktualnijPrzyciski() {
    // The buttons must exist by now, as at() throws on a missing one. That holds because tworzPola
    // adds them before the tree is filled.
    aPrzyciski.at(nPrzyciskUsun)->enable(zaznaczoneZestawienie().has_value());
}

void ZelvanaLauncher::tworzPola() {
    oLista = add<PoleRozgalezione>(aPozycjaListy, aRozmiarListy);
    oLista->bOnMarked = akcja(&ZelvanaLauncher::uaktualnijPrzyciski);
    oLista->bOnSelected = akcja(&ZelvanaLauncher::uruchom);
    for (const Przycisk& oOpis : aOpisyPrzyciskow) {
        // No position is given yet: the row can be centred only when all buttons have been added.
        const auto oPrzycisk = add<PrzyciskZIkona>(std::nullopt, aRozmiarPrzycisku, oOpis.cNapis, oOpis.nIkona);
        oPrzycisk->helpLink = oOpis.cPomoc;
        oPrzycisk->ustawSkrotKlawiszowy(oOpis.nSkrot);
        oPrzycisk->activate = akcja(oOpis.bAkcja);
        aPrzyciski.push_back(oPrzycisk);
    }
    organizujPrzyciski();
}

void ZelvanaLauncher::organizujPrzyciski() {
    constexpr int nKrok = aRozmiarPrzycisku.width + nOdstep;
    // The last button has no gap after it. Three buttons take 3 * 110 - 10 = 320, so in an area
    // 600 wide they start at 140, 250 and 360.
    const int nRzad = static_cast<int>(aPrzyciski.size()) * nKrok - nOdstep;
    int nX = (drawingareaCurrentSize().width - nRzad) / 2;
    for (const auto& oPrzycisk : aPrzyciski) {
        oPrzycisk->setPos({nX, nOdstep});
        nX += nKrok;
    }
}

void ZelvanaLauncher::uzupelnijPozycje() {
    // Replaces the old content, so the method can be called again after a deletion.
    aPozycje = {{Rodzaj::program}};
    std::ranges::move(wspolnicy(), std::back_inserter(aPozycje));
    // Asks for all versions, because deleting a return needs the path of each.
    std::ranges::move(Zelvana::WczytajInformacjeOZestawieniach(nRok, true), std::back_inserter(aPozycje));
    // The returns arrive sorted, but the partners have to be merged in among them, and the tree
    // needs each person's entries side by side.
    posortujPozycje(aPozycje);
    wypelnijDrzewo(*oLista, aPozycje, nRok);
}

Action ZelvanaLauncher::akcja(void (ZelvanaLauncher::*bMetoda)()) {
    // The action holds a shared pointer to the window. The window must therefore already be owned
    // by one, which rules out calling this from a constructor.
    return std::bind_front(bMetoda, std::static_pointer_cast<ZelvanaLauncher>(shared_from_this()));
}

std::optional<PozycjaZelvany> ZelvanaLauncher::zaznaczoneZestawienie() const {
    const auto oZaznaczony = oLista->getData();
    // Nothing marked and a marked group both come out as NIL here, and so as no entry.
    const auto oPozycja = fromValue<std::optional<PozycjaZelvany>>(oZaznaczony ? oZaznaczony->xDane : Value());
    return oPozycja && oPozycja->nRodzaj == Rodzaj::zestawienie ? oPozycja : std::nullopt;
}

}  // namespace vostrel
