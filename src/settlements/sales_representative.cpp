/*
 * Looks a contractor up in `KLIENT` by short name, passed as a query parameter, and reads
 * `PRZED_HAND` from the row found.
 */
#include "settlements/sales_representative.hpp"

#include "platform/morwal/queries.hpp"

namespace vostrel::FunkcjeRozliczenia {

std::string PrzedstawicielHandlowy(std::string_view cNazwaSkr) {
    const Query klient = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", cNazwaSkr);
    return klient ? klient->text("PRZED_HAND") : "   ";
}

}  // namespace vostrel::FunkcjeRozliczenia
