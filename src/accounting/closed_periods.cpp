#include "accounting/closed_periods.hpp"

#include <algorithm>

#include "accounting/booking_period.hpp"
#include "platform/application/firm.hpp"
#include "platform/application/firm_settings.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/morwal/dates.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/runtime/work_areas.hpp"
#include "platform/tekra/diagnostics.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

constexpr const char* cNaliczony = "Data VAT naliczony ";
constexpr const char* cNalezny = "Data VAT należny ";

/// A kind of VAT period, as the host's register names it, and its label in a trace.
struct OkresVAT {
    const char* cRodzaj;
    const char* cEtykieta;
};

/// The month's first day; empty when the entry has no such period. The host's register reads the entry as its
/// current record.
Date miesiacVAT(const RowView& wpis, const char* cRodzaj) {
    const SelectedRow naWpisie(wpis);
    const auto zapytaj = [&](std::string_view cKomunikat) {
        const Value xLiczba = classObject("EwidencjaVat").send(cKomunikat, Value(), cRodzaj);
        return xLiczba.empty() ? 0 : xLiczba.integer();
    };
    const int nRok = zapytaj("rokVat");
    return PIERWSZYDZIENMIESIACA(nRok, zapytaj("miesiacVat"));
}

bool dotyczyOkresu(const RowView& wpis, const std::function<bool(Date)>& obejmuje,
                   std::initializer_list<OkresVAT> aOkresyVAT) {
    const auto rozstrzyga = [&](const char* cEtykieta, Date dData) {
        const bool lObejmuje = obejmuje(dData);
        if (lObejmuje)
            Diagnostyka::trace(cEtykieta + dData.toString());
        return lObejmuje;
    };
    if (rozstrzyga("Data księgowania ", dataKsiegowania(wpis)))
        return true;
    return !wpis.empty("REJESTR") && std::ranges::any_of(aOkresyVAT, [&](const OkresVAT& okres) {
        const Date dMiesiac = miesiacVAT(wpis, okres.cRodzaj);
        return !dMiesiac.empty() && rozstrzyga(okres.cEtykieta, dMiesiac);
    });
}

bool czyZawieszona(Date dData) {
    return dData.year() == RokKsiegowy() && oFirma().zawieszona(dData.month());
}

}  // namespace

bool dotyczyOkresuZamknietego(const RowView& wpis) {
    const Date dZamkniecia = oUstawieniaFirmy()["ZAMK_DATA"].date();
    const auto czyZamknieta = [&](Date dData) { return dData <= dZamkniecia; };
    return !dZamkniecia.empty() && dotyczyOkresu(wpis, czyZamknieta, {{"Z", cNaliczony}, {"S", cNalezny}});
}

bool dotyczyOkresuZawieszonego(const RowView& wpis) {
    // "Z" and "S" swap labels against the closed-period test's on purpose: the traces read as they always have.
    return oFirma().zawieszona() && dotyczyOkresu(wpis, czyZawieszona, {{"Z", cNalezny}, {"S", cNaliczony}});
}

}  // namespace vostrel::FunkcjeKsiegowe
