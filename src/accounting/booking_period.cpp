#include "accounting/booking_period.hpp"

#include <array>

#include "accounting/book_columns.hpp"
#include "platform/application/firm.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/work_areas.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

constexpr std::array aPolaRoku{"ROK_KS", "ROK"};

int rokWpisu(const ZrodloRoku& oEnumerator) {
    if (oEnumerator)
        return oEnumerator->send("Rok").integer();
    const Row wpis = currentRow();
    for (const char* cPole : aPolaRoku)
        if (wpis.has(cPole))
            return wpis.integer(cPole);
    return RokKsiegowy();
}

int rokDaty(const Row& wpis, const ZrodloRoku& oEnumerator) {
    for (const char* cPole : aPolaRoku)
        if (const int nRok = wpis.optionalInteger(cPole); nRok != 0)
            return nRok;
    return oEnumerator ? oEnumerator->send("Rok").integer() : RokKsiegowy();
}

bool OkresKsiegowaniaPKPiRZDatyDokumentu(const ZrodloRoku& oEnumerator) {
    const Row wpis = currentRow();
    if (!wpis.empty("DATA_ZDAR") || wpis.integer("KSIEGA") <= KodKolumny::razemPrzychod)
        return false;
    return rokWpisu(oEnumerator) < RokKsiegowy() ? oFirma().KPiRwedlugDatyDokumentuWczesniej
                                                 : oFirma().KPiRwedlugDatyDokumentu;
}

Date dataDokumentu() {
    return currentRow().date("DATA");
}

}  // namespace

Date dataZPolKsiegowania(const ZrodloRoku& oEnumerator) {
    const Row wpis = currentRow();
    return {rokDaty(wpis, oEnumerator), wpis.integer("MIES_KS"), wpis.integer("DZIEN")};
}

Date dataKsiegowania(const ZrodloRoku& oEnumerator) {
    return OkresKsiegowaniaPKPiRZDatyDokumentu(oEnumerator) ? dataDokumentu() : dataZPolKsiegowania(oEnumerator);
}

int dzienKsiegowania(const ZrodloRoku& oEnumerator) {
    return OkresKsiegowaniaPKPiRZDatyDokumentu(oEnumerator) ? dataDokumentu().day() : currentRow().integer("DZIEN");
}

int miesiacKsiegowania(const ZrodloRoku& oEnumerator) {
    return OkresKsiegowaniaPKPiRZDatyDokumentu(oEnumerator) ? dataDokumentu().month() : currentRow().integer("MIES_KS");
}

int rokKsiegowania(const ZrodloRoku& oEnumerator) {
    return OkresKsiegowaniaPKPiRZDatyDokumentu(oEnumerator) ? dataDokumentu().year() : rokWpisu(oEnumerator);
}

}  // namespace vostrel::FunkcjeKsiegowe
