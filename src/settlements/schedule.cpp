/*
 * Merges schedule rows by key, drops those that come to nothing, and hands the rest over as an
 * array. The list owns the rows, while the set finds them through pointers, which hold because
 * list nodes do not move.
 */
#include "settlements/schedule.hpp"

#include <functional>
#include <utility>

#include "platform/runtime/text.hpp"
#include "platform/tekra/diagnostics.hpp"

namespace vostrel::FunkcjeRozliczenia {

std::size_t Terminarz::SkrotKlucza::operator()(const KluczPozycji* klucz) const {
    constexpr std::size_t nMnoznik = 31;
    std::size_t nSkrot = 0;
    for (const Date dData : {klucz->dData, klucz->dTermin})
        nSkrot = nSkrot * nMnoznik + std::hash<int>()(dData - Date());
    // All one-off contractors share a short name.
    for (const std::string* cTekst : {&klucz->cNumer, &klucz->cNazwaSkr, &klucz->cNazwaPelna})
        nSkrot = nSkrot * nMnoznik + std::hash<std::string>()(*cTekst);
    return nSkrot;
}

void Terminarz::dodajDoTerminarza(Pozycja pozycja) {
    Pozycja& nowa = aPozycje_.emplace_back(std::move(pozycja));
    // The row goes into the list first because the set keeps its address. Rows of 100 and 50 with
    // one key leave a single row of 150.
    if (const auto [znana, lDodana] = wedlugKlucza_.insert(&nowa); !lDodana) {
        (*znana)->dodajSumy(nowa);
        aPozycje_.pop_back();
    }
}

void Terminarz::usunZerowe() {
    for (auto pozycja = aPozycje_.begin(); pozycja != aPozycje_.end();) {
        // The sums are compared, so an unpaid 100 and its correction of -100 under one key go
        // together.
        if (pozycja->nWartosc != pozycja->nZaplacono) {
            ++pozycja;
            continue;
        }
        Diagnostyka::trace("Usuwam zerowy dokument " + trim(pozycja->cNumer) + ' ' + trim(pozycja->cNazwaPelna));
        // Must come before the list's erase, as the set reads the key through the pointer.
        wedlugKlucza_.erase(&*pozycja);
        pozycja = aPozycje_.erase(pozycja);
    }
}

Array Terminarz::oddaj() && {
    wedlugKlucza_.clear();
    Array aTerminarz;
    for (; !aPozycje_.empty(); aPozycje_.pop_front())
        aTerminarz.add(toValue(aPozycje_.front()));
    return aTerminarz;
}

}  // namespace vostrel::FunkcjeRozliczenia
