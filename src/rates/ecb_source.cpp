/*
 * Fetches the euro reference rate of a currency and keeps it by code and day in a map that all
 * instances share. `Pobierz` answers from the map or downloads an XML message through
 * `pobierzHTML`, which gets its task from `Url`, and then takes the nearest observation from the
 * asked day on.
 */
#include "rates/ecb_source.hpp"

#include <algorithm>

#include "library/class_variables.hpp"
#include "platform/application/settings_files.hpp"
#include "platform/morwal/dates.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/tekra/xml_document.hpp"
#include "rates/web_request.hpp"

namespace vostrel {
namespace {

// Limits both the period that `Url` requests and the days that are searched in the answer.
constexpr int nNajwiecejDniNaprzod = 7;
constexpr auto bezPrefiksow = XmlObject::Prefixes::ignored;

struct Zmienne {
    static constexpr std::string_view owner = "KursyEBC";
    std::map<std::pair<std::string, Date>, Notowanie> aCache;
};

/// The first observation from the day on, in a generic data message of SDMX.
Notowanie pierwszeNotowanie(std::string_view cOdpowiedz, Date dData) {
    XmlDocument dokument;
    dokument.loadText(cOdpowiedz);
    const auto aObserwacje = dokument.select("/GenericData/DataSet/Series/Obs", bezPrefiksow);
    // Days form the outer loop, so the nearest day wins whatever the order of the observations.
    // Asked for a Saturday, with the next rate on Monday, it finds that one at `nDni` 2.
    // Observations from earlier in the month match no day and are passed over.
    for (int nDni = 0; nDni <= nNajwiecejDniNaprzod; ++nDni) {
        for (const auto& oObserwacja : aObserwacje) {
            const auto oDzien = oObserwacja->selectSingleNode("/ObsDimension", bezPrefiksow);
            const auto oKurs = oObserwacja->selectSingleNode("/ObsValue", bezPrefiksow);
            if (oDzien && oKurs && oDzien->getAttribute("value") == (dData + nDni).toIso())
                return {leadingNumber(oKurs->getAttribute("value").value_or("")), ""};
        }
    }
    return {};
}

}  // namespace

void KursyEBC::initClass() {
    classVariables<Zmienne>().aCache.clear();
}

std::optional<Notowanie> KursyEBC::Pobierz(std::string_view cWaluta, Date dData, const Okno& oOkno) {
    const std::string cKod = upper(cWaluta);
    auto& aCache = classVariables<Zmienne>().aCache;
    if (const auto znane = aCache.find({cKod, dData}); znane != aCache.end()) {
        Diagnostyka::trace("FROM CACHE");
        return znane->second;
    }

    // The last argument turns off the base class's cache, whose key is the day and the parameter
    // without the currency; it would return one currency's answer for another.
    const Odpowiedz cOdpowiedz = pobierzHTML(cKod, dData, oOkno, "", false);
    if (!cOdpowiedz)
        return std::nullopt;
    const Notowanie notowanie = odczytajNotowanie([&] { return pierwszeNotowanie(*cOdpowiedz, dData); });
    // An answer without a rate is not kept, so the next call asks again.
    if (notowanie.maKurs()) {
        aCache[{cKod, dData}] = notowanie;
        Diagnostyka::trace("TO CACHE");
    }
    return notowanie;
}

Kursy::Zadanie KursyEBC::Url(const std::string& cWaluta, Date dData, const std::string& /*cParametr*/) {
    // The period runs from the first of the month to a week after the day, but not past today: for
    // the 10th, asked on the 12th, it is the 1st to the 12th.
    const std::string cUrl = Adresy::EBC.baseAddress() + "/service/data/EXR/D." + percentEncoded(cWaluta) +
                             ".EUR.SP00.A?startPeriod=" + PIERWSZYDZIENMIESIACA(dData).toIso() +
                             "&endPeriod=" + std::min(dData + nNajwiecejDniNaprzod, today()).toIso();
    Diagnostyka::trace(cUrl);
    return std::bind_front(zapytajSerwer, cUrl);
}

}  // namespace vostrel
