/*
 * Finds an accounting entry by its identifier, asks for consent and opens the edit window that
 * suits its table. The window outlives the call, so the opened table passes from a local owner to
 * the block that runs at the window's end.
 */
#include "accounting/entry_editing.hpp"

#include "accounting/entry_lookup.hpp"
#include "platform/morwal/messages.hpp"
#include "platform/runtime/binding.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

struct OknoEdycji {
    const char* cPytanie;
    const char* cKlasa;
    const char* cTytul;
};

constexpr OknoEdycji wprowadzonego{"Czy na pewno chcesz edytować wprowadzony dokument?", "EdycjaWpisu",
                                   "Edycja wprowadzanego dokumentu"};
constexpr OknoEdycji zaksiegowanego{"Czy na pewno chcesz edytować zaksięgowany dokument?",
                                    "EdycjaZaksiegowanegoDokumentu", "Edycja zaksięgowanego dokumentu"};

// Captures by copy, since the block runs after the caller's variables are gone. The area is closed
// and the former one selected before the caller's block runs, so that block starts where the user
// was.
Block koniecEdycji(const RowView& wpis, int nWorkSpace, const std::optional<Block>& bWykonajPoEdycji) {
    return makeBlock([=] {
        closeArea(wpis);
        selectArea(nWorkSpace);
        if (bWykonajPoEdycji)
            (*bWykonajPoEdycji)();
    });
}

void otworzOkno(const OknoEdycji& okno, const ZnalezionyWiersz& wpis, const std::optional<Block>& bWykonajPoEdycji) {
    // Taken before the table is opened, because opening it changes the selected area.
    const int nWorkSpace = selectedArea();
    OpenTable tabela = wpis.otworz();
    const Value oOkno = classObject(okno.cKlasa).send("new", okno.cTytul, selectedArea(), wpis.nRekord);
    // Without a window `tabela` still owns the area, and closes it on return.
    if (!oOkno.isObject())
        return;
    oOkno.object()->send("wylaczPrzyciskiPoruszania");
    oOkno.object()->send("naKoniec", koniecEdycji(*tabela, nWorkSpace, bWykonajPoEdycji));
    // From here only the window's end block closes the table.
    tabela.release();
}

}  // namespace

Value edytujDokumentKsiegowyWgUID(std::string_view cTabela, std::optional<int> nRok, std::string_view cUID,
                                  const std::optional<Block>& bWykonajPoEdycji) {
    const KeptArea obszar;
    const std::optional<ZnalezionyWiersz> wpis = znajdzWpisWgUID(cTabela, nRok, cUID);
    if (!wpis) {
        NIEPOWODZENIE("Nie odnaleziono dokumentu do edycji.");
        return toValue(classObject("FunkcjeKsiegowe"));
    }
    // Any name other than exactly `WPISY` gets the window for posted entries.
    const OknoEdycji& okno = cTabela == "WPISY" ? wprowadzonego : zaksiegowanego;
    if (PYTANIEZMOZLIWOSCIAZAPAMIETANIA(okno.cPytanie))
        otworzOkno(okno, *wpis, bWykonajPoEdycji);
    return {};
}

}  // namespace vostrel::FunkcjeKsiegowe
