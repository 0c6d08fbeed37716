/*
 * Finds the day on which an entry is booked, or just its day, month or year. One test decides
 * whether the document's date `DATA` or the entry's own booking fields count. The date, day, month
 * and year functions each put that test anew, while `dataZPolKsiegowania` reads the booking fields
 * regardless. Nothing is kept between calls, so they can be called in any order.
 */
#include "accounting/booking_period.hpp"

#include <array>

#include "accounting/book_columns.hpp"
#include "platform/application/firm.hpp"
#include "platform/morwal/data_folders.hpp"

namespace vostrel::FunkcjeKsiegowe {
namespace {

constexpr std::array aPolaRoku{"ROK_KS", "ROK"};

int rokWpisu(const RowView& wpis, const ZrodloRoku& oEnumerator) {
    if (oEnumerator)
        return oEnumerator->send("Rok").integer();
    for (const char* cPole : aPolaRoku)
        if (wpis.has(cPole))
            return wpis.integer(cPole);
    return RokKsiegowy();
}

// Unlike `rokWpisu`, it passes over a year field that holds 0: with `ROK_KS` 0, `ROK` 2023 and no
// enumerator this gives 2023, the other 0.
int rokDaty(const RowView& wpis, const ZrodloRoku& oEnumerator) {
    for (const char* cPole : aPolaRoku)
        if (const int nRok = wpis.optionalInteger(cPole); nRok != 0)
            return nRok;
    return oEnumerator ? oEnumerator->send("Rok").integer() : RokKsiegowy();
}

// Entries in the revenue columns, up to `razemPrzychod`, and those with `DATA_ZDAR` filled keep to
// their booking fields whatever the firm's settings say.
bool OkresKsiegowaniaPKPiRZDatyDokumentu(const RowView& wpis, const ZrodloRoku& oEnumerator) {
    if (!wpis.empty("DATA_ZDAR") || wpis.integer("KSIEGA") <= KodKolumny::razemPrzychod)
        return false;
    // Earlier years have a setting of their own: an entry of 2023 goes by it when the accounting
    // year is 2024. A year of 0 counts as earlier too.
    return rokWpisu(wpis, oEnumerator) < RokKsiegowy() ? oFirma().KPiRwedlugDatyDokumentuWczesniej
                                                       : oFirma().KPiRwedlugDatyDokumentu;
}

}  // namespace

Date dataZPolKsiegowania(const RowView& wpis, const ZrodloRoku& oEnumerator) {
    return {rokDaty(wpis, oEnumerator), wpis.integer("MIES_KS"), wpis.integer("DZIEN")};
}

Date dataKsiegowania(const RowView& wpis, const ZrodloRoku& oEnumerator) {
    return OkresKsiegowaniaPKPiRZDatyDokumentu(wpis, oEnumerator) ? wpis.date("DATA")
                                                                  : dataZPolKsiegowania(wpis, oEnumerator);
}

int dzienKsiegowania(const RowView& wpis, const ZrodloRoku& oEnumerator) {
    return OkresKsiegowaniaPKPiRZDatyDokumentu(wpis, oEnumerator) ? wpis.date("DATA").day() : wpis.integer("DZIEN");
}

int miesiacKsiegowania(const RowView& wpis, const ZrodloRoku& oEnumerator) {
    return OkresKsiegowaniaPKPiRZDatyDokumentu(wpis, oEnumerator) ? wpis.date("DATA").month() : wpis.integer("MIES_KS");
}

int rokKsiegowania(const RowView& wpis, const ZrodloRoku& oEnumerator) {
    return OkresKsiegowaniaPKPiRZDatyDokumentu(wpis, oEnumerator) ? wpis.date("DATA").year()
                                                                  : rokWpisu(wpis, oEnumerator);
}

}  // namespace vostrel::FunkcjeKsiegowe
