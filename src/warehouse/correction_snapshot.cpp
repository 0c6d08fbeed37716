/*
 * Keeps a second copy of four values on the lines of `FA ` and `RA ` documents. As long as no
 * header names the document as corrected, each line whose copy differs is locked and rewritten;
 * after that the copies are frozen, so they go on showing the state before the correction.
 */
#include "warehouse/correction_snapshot.hpp"

#include <algorithm>
#include <array>

#include "platform/morwal/tables.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

struct PoleZKopia {
    std::string_view cPole;
    std::string_view cKopia;
};

constexpr std::array<PoleZKopia, 4> aKopiowane{
    {{"CENA", "CENA_RZ"}, {"ILOSC", "ILOSC_RZ"}, {"RABAT", "RABAT_RZ"}, {"STAWKAVAT", "STAWKA_RZ"}}};

bool skorygowana(const KluczMagazynowy& faktura) {
    return XQLEXISTS("FROM OBROTYD WHERE KROK={1} AND KSYMBOL={2} AND KMIESIAC={3} AND KNUMER={4}", faktura.nRok,
                     faktura.cSymbol, faktura.nMiesiac, faktura.nNumer);
}

// One differing pair is enough to rewrite all four; a line that matches is neither locked nor
// written.
bool maAktualnaKopie(const RowView& pozycja) {
    return std::ranges::all_of(
        aKopiowane, [&](const PoleZKopia& pole) { return pozycja.number(pole.cPole) == pozycja.number(pole.cKopia); });
}

void odswiezKopie(const RowView& pozycja) {
    // The lock lives until the function returns, so it covers the write below.
    const Lock blokada = RECLOCK(pozycja);
    if (!blokada)
        return;
    std::vector<FieldValue> aKopia;
    aKopia.reserve(aKopiowane.size());
    for (const auto& [cPole, cKopia] : aKopiowane)
        aKopia.push_back({std::string(cKopia), pozycja.number(cPole)});
    pozycja.set(aKopia);
}

}  // namespace

void sprawdzDokumentKorygujacy(const KluczMagazynowy& faktura) {
    if ((faktura.cSymbol != "FA " && faktura.cSymbol != "RA ") || skorygowana(faktura))
        return;
    for (const RowView& pozycja : faktura.wiersze("OBROTYT"))
        if (!maAktualnaKopie(pozycja))
            odswiezKopie(pozycja);
}

}  // namespace vostrel::FunkcjeMagazynu
