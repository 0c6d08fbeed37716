/*
 * Finds a document's register in its row, where an explicit `REJESTR` outranks what `SYMBOL`
 * implies.
 */
#include "library/vat_register.hpp"

#include "library/document_symbols.hpp"

namespace vostrel {

RejestrVAT RejestrVAT::zWiersza(const RowView& wiersz) {
    constexpr int nZakupowMagazynowych = 5;
    if (wiersz.has("REJESTR"))
        return RejestrVAT(wiersz.number("REJESTR"));
    // A symbol outside the sales set gives 5, a purchase register since 5 >= 2.
    if (wiersz.has("SYMBOL"))
        return RejestrVAT(Symbole::rejestruSprzedazy.zawiera(wiersz.text("SYMBOL")) ? sprzedazy : nZakupowMagazynowych);
    return {};
}

}  // namespace vostrel
