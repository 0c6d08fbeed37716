/*
 * Loads the KRAJ table into shared records and matches a key against them; texts are kept as
 * stored and trimmed only when compared.
 */
#include "parties/country_record.hpp"

#include "platform/morwal/tables.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {

KrajRekord::Lista KrajRekord::inicjalizujRepozytorium() {
    Lista aKraje;
    for (const RowView& wiersz : OTWORZZBIOR("KRAJ")) {
        KrajRekord& oKraj = *aKraje.emplace_back(std::make_shared<KrajRekord>());
        oKraj.ALPHA3 = wiersz.text("ALPHA3");
        oKraj.KRAJ = wiersz.text("KRAJ");
        oKraj.NAZWA = wiersz.text("NAZWA");
        oKraj.EN = wiersz.text("EN");
    }
    return aKraje;
}

bool KrajRekord::pasujeDo(std::string_view cKlucz) const {
    // A blank key would otherwise match a record with a blank field. Only the names are
    // upper-cased, so a code stored in small letters does not match.
    return !isBlank(cKlucz) && (trim(ALPHA3) == cKlucz || trim(KRAJ) == cKlucz || upper(trim(NAZWA)) == cKlucz ||
                                upper(trim(EN)) == cKlucz);
}

}  // namespace vostrel
