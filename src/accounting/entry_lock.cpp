/*
 * Locks first and rereads the record afterwards, so that the check for deletion sees its state
 * under the lock.
 */
#include "accounting/entry_lock.hpp"

#include <utility>

#include "platform/morwal/tables.hpp"

namespace vostrel {

Lock zablokujIstniejacy(const RowView& wpis) {
    if (wpis.cursor().atEnd())
        return {};
    Lock blokada = FORCERECLOCK(wpis);
    XQLDBGOTO(wpis, wpis.recordNumber());
    return wpis.atEnd() ? Lock() : std::move(blokada);
}

}  // namespace vostrel
