#include "accounting/entry_lock.hpp"

#include <utility>

#include "platform/morwal/tables.hpp"

namespace vostrel {

Lock zablokujWpis(const RowView& wpis) {
    return wpis.cursor().atEnd() ? Lock() : FORCERECLOCK(wpis);
}

bool istniejePodBlokada(const RowView& wpis, const Lock& blokada) {
    if (!blokada)
        return false;
    XQLDBGOTO(wpis, wpis.recordNumber());
    return !wpis.atEnd();
}

Lock zablokujIstniejacy(const RowView& wpis) {
    Lock blokada = zablokujWpis(wpis);
    return istniejePodBlokada(wpis, blokada) ? std::move(blokada) : Lock();
}

}  // namespace vostrel
