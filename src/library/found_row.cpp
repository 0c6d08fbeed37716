/*
 * Opens a table by name, then stands it on the record.
 */
#include "library/found_row.hpp"

namespace vostrel {

OpenTable ZnalezionyWiersz::otworz() const {
    OpenTable tabela = OTWORZZBIOR(cTabela);
    XQLDBGOTO(*tabela, nRekord);
    return tabela;
}

}  // namespace vostrel
