/*
 * Interprets a month's share changes, written as "day=share" pairs separated by semicolons. One
 * parser feeds the conversion to arrays, the share on a date and the highest share; the texts
 * themselves are read from the partner's row, one per month.
 */
#include <algorithm>

#include "parties/partner.hpp"
#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/number_text.hpp"
#include "platform/runtime/row.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

struct Zmiana {
    Decimal nDzien;
    Decimal nUdzial;

    /// The empty date when the month has no such day.
    Date data(int nMiesiac) const {
        constexpr int nZaOstatnimDniem = 32;
        // The limits are tested before the conversion to int, so 0, negative days and 32 upwards
        // never reach the Date constructor as days.
        return nDzien > 0 && nDzien < nZaOstatnimDniem ? Date(RokKsiegowy(), nMiesiac, nDzien.toInt()) : Date();
    }

    /// Goes by numbers: as the empty date, a change on 31 April would come before the whole month.
    bool jestPo(Date dData) const {
        // Within the accounting year only the day is compared, so the text must belong to the
        // month of dData. For an earlier year each change is still to come; for a later one each
        // has happened.
        return dData.year() == RokKsiegowy() ? nDzien.truncated() > dData.day() : dData.year() < RokKsiegowy();
    }
};

std::vector<Zmiana> zmiany(std::string_view cZmiany) {
    std::vector<Zmiana> aZmiany;
    // A piece without exactly one "=" is dropped: "10=40;20" yields one change.
    for (const std::string& cPara : split(cZmiany, ";"))
        if (const std::vector<std::string> aStrony = split(cPara, "="); aStrony.size() == 2)
            aZmiany.push_back({leadingNumber(aStrony.front()), leadingNumber(aStrony.back())});
    return aZmiany;
}

}  // namespace

Array Wspolnik::ParsujZmiany(std::string_view cZmiany, std::optional<std::string_view> cTryb,
                             std::optional<int> nMiesiac) {
    Array aPary;
    for (const Zmiana& zmiana : zmiany(cZmiany)) {
        // A mode other than "N" or "D" leaves the array empty.
        if (cTryb.value_or("N") == "N")
            aPary.add(Array{zmiana.nDzien, zmiana.nUdzial});
        else if (cTryb == "D")
            aPary.add(Array{zmiana.data(nMiesiac.value_or(0)), zmiana.nUdzial});
    }
    return aPary;
}

Decimal Wspolnik::udzialNaDzien(Date dData, std::string_view cZmiany, const Decimal& nPoczatkowy) {
    Decimal nUdzial = nPoczatkowy;
    for (const Zmiana& zmiana : zmiany(cZmiany)) {
        // Stopping at the first later change requires ascending days. With "10=40;20=60" and an
        // initial 50, day 5 gives 50, day 15 gives 40 and day 20 gives 60.
        if (zmiana.jestPo(dData))
            break;
        nUdzial = zmiana.nUdzial;
    }
    return nUdzial;
}

Decimal Wspolnik::maksymalnyUdzial(std::string_view cZmiany, const Decimal& nPoczatkowy) {
    // Starts from the initial share, which is the answer when no change exceeds it.
    Decimal nNajwiekszy = nPoczatkowy;
    for (const Zmiana& zmiana : zmiany(cZmiany))
        nNajwiekszy = std::max(nNajwiekszy, zmiana.nUdzial);
    return nNajwiekszy;
}

std::vector<std::string> Wspolnik::przeczytajZmianyZDBDoTablicy(const RowView& wspolnik) {
    constexpr int nMiesiace = 12;
    // A table without these columns still gives twelve entries, so index 0 to 11 stays valid for
    // the months.
    if (!wspolnik.has("ZMIANA01"))
        return std::vector<std::string>(nMiesiace);
    std::vector<std::string> aZmiany;
    for (int nMiesiac = 1; nMiesiac <= nMiesiace; ++nMiesiac)
        aZmiany.push_back(wspolnik.optionalText("ZMIANA" + zeroPadded(nMiesiac, 2)));
    return aZmiany;
}

}  // namespace vostrel
