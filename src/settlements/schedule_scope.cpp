/*
 * Decides which entries a payment schedule lists and which years it reads. Both filters pass their
 * own settlement type and the opposite one to a shared test, so an entry goes by its balance on
 * the day asked about: an underpaid one to its own side, an overpaid one to the other.
 */
#include "settlements/schedule_scope.hpp"

#include "library/defaults.hpp"
#include "parties/years.hpp"
#include "platform/application/firm_settings.hpp"
#include "platform/runtime/clock.hpp"
#include "settlements/settled_entries.hpp"

namespace vostrel::FunkcjeRozliczenia {
namespace {

/// An overpayment is owed the other way, but one of this day or earlier is not listed there.
constexpr Date ostatniDzienBezNadplat{2018, 1, 1};

bool uwzglednij(const RowView& wpis, TypRozliczenia wlasny, TypRozliczenia przeciwny, const NaDzien& dzien) {
    const TypRozliczenia typ = typRozliczenia(wpis);
    if (oUstawieniaFirmy()["T_ROZL_TYP"])
        return typ == wlasny && nieRozliczony(wpis, dzien);
    // An entry of the schedule's own type is decided here, so an overpaid one can turn up only in
    // the opposite schedule.
    if (typ == wlasny)
        return niedoplata(wpis, dzien);
    return typ == przeciwny && wpis.date("DATA") > ostatniDzienBezNadplat && nadplata(wpis, dzien);
}

}  // namespace

bool uwzglednijWTerminarzuZobowiazan(const RowView& wpis, const NaDzien& dzien) {
    return uwzglednij(wpis, TypRozliczenia::zobowiazanie, TypRozliczenia::naleznosc, dzien);
}

bool uwzglednijWTerminarzuNaleznosci(const RowView& wpis, const NaDzien& dzien,
                                     std::optional<std::string_view> cRodzaj) {
    // Only a receivable is tested for its due date; an overpaid liability goes on to the balance
    // test whatever its date.
    if (typRozliczenia(wpis) == TypRozliczenia::naleznosc && pominNiewymagalna(wpis.date("TERMIN_P"), dzien, cRodzaj))
        return false;
    return uwzglednij(wpis, TypRozliczenia::naleznosc, TypRozliczenia::zobowiazanie, dzien);
}

bool pominNiewymagalna(Date dTermin, const NaDzien& dzien, std::optional<std::string_view> cRodzaj) {
    // An absent `cRodzaj` never equals the text, so it leaves nothing out. A receivable due on the
    // schedule's own day stays in.
    return cRodzaj == "Faktura" && oUstawieniaFirmy()["TNKPUT"] && dTermin > dzienTerminarza(dzien);
}

Date dzienTerminarza(const NaDzien& dzien) {
    return dzien.obecnie() ? today() : *dzien.dDoDnia;
}

int pierwszyRokTerminarza(int nRok) {
    constexpr int nLatWstecz = 5;
    // With `nRok` 2024 and `TNLLPP` 2 this gives 2024 - (2 + 5) = 2017.
    return (nRok - (oUstawieniaFirmy()["TNLLPP"].number() + nLatWstecz)).toInt();
}

std::vector<int> wybierzLataDoPrzygotowania(std::optional<int> nRok) {
    // Only a lower bound is applied, so available years after `nRok` stay in the list.
    const int nPierwszy = pierwszyRokTerminarza(lubRokKsiegowy(nRok));
    std::vector<int> aLata = DaneRoczne::dostepneLata();
    std::erase_if(aLata, [&](int nDostepny) { return nDostepny < nPierwszy; });
    return aLata;
}

}  // namespace vostrel::FunkcjeRozliczenia
