/*
 * Opens an item's document lines newest first, describing the same walk twice: as an SQL query and
 * as a key with a backward index order.
 */
#include "warehouse/item_lines.hpp"

#include "warehouse/keys.hpp"

namespace vostrel::FunkcjeMagazynu {
namespace {

constexpr int wedlugTowaruIDaty = 2;
constexpr int wstecz = -1;

}  // namespace

PozycjeTowaru::PozycjeTowaru(const KluczTowaru& towar, const Zakres& zakres)
    : oPozycje_("OBROTYT", wedlugTowaruIDaty, wstecz) {
    // `ID DESC` orders lines of the same date. A condition that contains OR needs its own
    // parentheses, because it is joined with AND.
    oPozycje_.sql = "SELECT " + std::string(zakres.cKolumny) + " FROM OBROTYT WHERE " +
                    XQLPARSE("MAGAZYN={1} AND [INDEX]={2}", towar.cMagazyn, towar.cIndeks) +
                    (zakres.cWarunek.empty() ? "" : " AND " + zakres.cWarunek) + " ORDER BY DATA_DOK DESC, ID DESC";
    oPozycje_.seek = kluczTowaru(towar.cMagazyn, towar.cIndeks);
    oPozycje_.odRoku = zakres.nOdRoku;
    oPozycje_.doRoku = zakres.nDoRoku;
    oPozycje_.Otworz();
}

}  // namespace vostrel::FunkcjeMagazynu
