/*
 * Sends `new` to a window class, then looks among the main window's children for one of the same
 * class and sends it the record number.
 */
#include "library/list_window.hpp"

#include <algorithm>

#include "platform/application/main_window.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/work_areas.hpp"
#include "platform/tekra/windows/control.hpp"

namespace vostrel {

void pokazWOknie(std::string_view cKlasaOkna, int nRekord) {
    const KeptArea obszar;
    const Value oNowe = classObject(cKlasaOkna).send("new");
    STABLEEVENTS();

    // Read after the window is made. The search stops at the first match; without one, nothing is
    // moved.
    const Array aOkna = GOkno().children;
    const Value* oOkno = std::ranges::find(aOkna, oNowe.object()->className(),
                                           [](const Value& oDziecko) { return oDziecko.object()->className(); });
    if (oOkno != aOkna.end())
        oOkno->object()->send("Przegladarka").object()->send("idzDoPozycji", nRekord);
}

}  // namespace vostrel
