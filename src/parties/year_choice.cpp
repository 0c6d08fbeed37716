/*
 * Offers the available accounting years within a range and passes the chosen one to a code block.
 * The list is filtered first; none left ends the call silently, one is taken at once, and several
 * open a window. A modal window hands its choice back to the caller, while a non-modal one calls
 * the block itself.
 */
#include "parties/year_choice.hpp"

#include <array>
#include <functional>
#include <vector>

#include "parties/years.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/numbers.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/text.hpp"
#include "platform/tekra/windows/choice_window.hpp"
#include "platform/tekra/windows/drop_down.hpp"
#include "platform/tekra/windows/label.hpp"

namespace vostrel::DaneRoczne {
namespace {

constexpr Extent rozmiarOkna{430, 75};
constexpr Extent rozmiarOknaZOpisem{430, 105};
constexpr Position miejsceOpisu{10, 75};
constexpr Position miejsceEtykiety{10, 45};
constexpr Position miejscePola{150, -125};
constexpr Extent rozmiarPola{270, 190};

std::vector<int> lataZakresu(const Value& xZakres) {
    // A lone value becomes a one-element array and so sets only the lower limit.
    const auto aGranice = fromValue<std::array<Value, 2>>(xZakres.isArray() ? xZakres : Array{xZakres});
    std::vector<int> aLata = dostepneLata();
    // Both limits are inclusive, and one that is not a number leaves its side open.
    std::erase_if(aLata, [&](int nRok) {
        const auto& [xOd, xDo] = aGranice;
        return (xOd.isNumber() && nRok < xOd.number()) || (xDo.isNumber() && nRok > xDo.number());
    });
    return aLata;
}

std::shared_ptr<PoleZwijane> dodajPoleLat(OknoModalne& oOkno, const std::vector<int>& aLata) {
    auto oPole = oOkno.add<PoleZwijane>(miejscePola, rozmiarPola);
    int nPozycja = 0;
    for (const int nRok : aLata) {
        oPole->addItem(STRTRIM(nRok));
        // Positions count from 1. The first year is selected at once, then replaced if the
        // accounting year follows in the list.
        if (++nPozycja == 1 || nRok == RokKsiegowy())
            oPole->ustawDana(nPozycja);
    }
    return oPole;
}

/// `poWyborze` runs after "OK", once the window is gone.
void pokazOkno(const std::vector<int>& aLata, const std::string& cOpis, bool lModalne,
               const std::function<void(int)>& poWyborze) {
    const auto oOkno = OknoModalne::make(isBlank(cOpis) ? rozmiarOkna : rozmiarOknaZOpisem, "Wybierz rok księgowy");
    if (!isBlank(cOpis))
        oOkno->add<Napis>(miejsceOpisu, cOpis);
    oOkno->add<Napis>(miejsceEtykiety, "Rok księgowy");
    const auto oPole = dodajPoleLat(*oOkno, aLata);
    // Captured by value, because a non-modal window is still open after this function has
    // returned.
    addOkCancel(*oOkno).ok->activate = [oOkno, oPole, poWyborze] {
        // The field is read before its window is destroyed.
        const int nRok = leadingNumber(oPole->pobierzZawartosc()).toInt();
        oOkno->destroy();
        poWyborze(nRok);
    };
    if (lModalne) {
        oOkno->showModal();
    } else {
        oOkno->show();
        SETAPPFOCUS(*oPole);
    }
}

}  // namespace

void wybierzRok(const Value& xZakres, const Value& bContinue, std::optional<bool> lModalne,
                const std::optional<std::string>& cOpis) {
    // Holds its own copy of bContinue for the non-modal window, which may call it after wybierzRok
    // has ended.
    const auto kontynuuj = [bContinue](int nRok) {
        if (bContinue.isBlock())
            bContinue.block()(nRok);
    };
    const std::vector<int> aLata = lataZakresu(xZakres);
    if (aLata.empty())
        return;

    // Stays empty after a cancelled modal window and in the non-modal case, so the final call
    // neither runs without a choice nor repeats the window's own.
    std::optional<int> nWybrany;
    if (aLata.size() == 1)
        nWybrany = aLata.front();
    else if (lModalne.value_or(false))
        pokazOkno(aLata, cOpis.value_or(""), true, [&](int nRok) { nWybrany = nRok; });
    else
        pokazOkno(aLata, cOpis.value_or(""), false, kontynuuj);
    if (nWybrany)
        kontynuuj(*nWybrany);
}

}  // namespace vostrel::DaneRoczne
