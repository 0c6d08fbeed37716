/*
 * Computes what one asset's write-off for one month should be, without storing anything. The tests
 * run in a fixed order of precedence: an asset excluded from depreciation, a suspended firm, a
 * one-time relief, the month of the first write-off, and only then the asset's own method.
 * Straight-line results may be evened out in December. The caller supplies the values and the
 * document changes already summed up, which is how improvements reach the reliefs.
 */
#include "fixedassets/monthly_write_off.hpp"

#include <algorithm>

#include "fixedassets/register.hpp"
#include "library/rounding.hpp"
#include "platform/application/firm_settings.hpp"
#include "platform/morwal/data_folders.hpp"

namespace vostrel {
namespace {

using enum RodzajAmortyzacji;

// Keeps references to the row and the base, so an object must not outlive them; `odpisMiesieczny`
// uses it only as a temporary.
class MiesiacSrodka {
public:
    MiesiacSrodka(const RowView& srodek, Miesiac miesiac, const PodstawaOdpisu& podstawa)
        : srodek_(srodek), miesiac_(miesiac), podstawa_(podstawa) {}

    Odpis odpis() const {
        if (srodek_.logical("BRAK_AMO"))
            return {0, rodzaj_};
        Odpis odpis = przedWyrownaniem();
        // With a yearly amount of 100, twelve parts of 8.33 make 99.96, so December gets 0.04
        // more. With 200, twelve of 16.67 make 200.04 and December gets 0.04 less.
        if (odpis.rodzaj == liniowa && odpis.nKwota >= 0 && czyWyrownacRok())
            odpis.nKwota += kwotaLiniowa(1) - kwotaMiesieczna() * miesiaceOdpisow(srodek_);
        return odpis;
    }

private:
    Odpis przedWyrownaniem() const {
        if (FunkcjeAmortyzacji::CzyFirmaZawieszona(miesiac_.nRok, miesiac_.nMiesiac))
            return {.nKwota = 0, .rodzaj = rodzaj_, .lZawieszona = true};
        // Tested before `MIES_NAMOR`, so a relief can fall in a month earlier than the first
        // regular write-off. A relief of 0 is still a relief and ends the choice here.
        if (const auto nKwota = odpisJednorazowy())
            return {*nKwota, jednorazowa};
        if (czyPrzedPierwszymOdpisem() || rodzaj_ < liniowa || rodzaj_ > jednorazowa)
            return {.nKwota = 0, .rodzaj = rodzaj_, .lDoZapisu = false};
        if (rodzaj_ == jednorazowa)
            return {miesiac_ == przyjecie_ ? podstawa_.nPoczatkowa : podstawa_.nPozostala, rodzaj_};
        // The last part is cut to what is left: 8.33 with 5.00 remaining gives 5.00.
        return {czyMiesiacOdpisu() ? std::min(kwotaMiesieczna(), podstawa_.nPozostala) : 0, rodzaj_};
    }

    /// The reliefs that fall in the month of taking into use. Two of them also take later improvements.
    std::optional<Decimal> odpisJednorazowy() const {
        const bool lPrzyjecie = miesiac_ == przyjecie_;
        const ZmianyZDokumentow& zmiany = podstawa_.zmiany;
        if (srodek_.logical("TRZY") && lPrzyjecie)
            return doGroszy(podstawa_.nPoczatkowa * 0.3_dec);
        // The asset's own amount counts only in the month of taking into use; in a later month the
        // relief consists of the improvements alone.
        if (srodek_.logical("PIECDZIES") && (lPrzyjecie || zmiany.nUlepszenia50 != 0))
            return (lPrzyjecie ? srodek_.number("WART_50") : 0) + zmiany.nUlepszenia50;
        if (srodek_.logical("STO") && (lPrzyjecie || zmiany.nUlepszenia100 != 0))
            return (lPrzyjecie ? srodek_.number("WART_100") : 0) + zmiany.nUlepszenia100;
        if (srodek_.logical("PROPORCJA") && lPrzyjecie)
            return odpisProporcjonalny();
        return std::nullopt;
    }

    /// Three times the rate, for the whole months that are left of the year.
    Decimal odpisProporcjonalny() const {
        // The month of taking into use is whole only from its first day: 1 October gives 3 months,
        // 2 October gives 2. A value of 12000 at 20 percent then yields 1800 for 3 months.
        const int nPelneMiesiace = 12 - przyjecie_.nMiesiac + (srodek_.date("DATA_PRZ").day() == 1 ? 1 : 0);
        return doGroszy(podstawa_.nPoczatkowa * srodek_.number("ST_AMORT") * 3 * nPelneMiesiace / (100 * 12));
    }

    bool czyPrzedPierwszymOdpisem() const {
        // Codes compare correctly as text because both parts have a fixed width: "202404" is after
        // "202403". An empty field holds nothing back.
        return !srodek_.empty("MIES_NAMOR") && srodek_.text("MIES_NAMOR") > miesiac_.kod();
    }

    /// Regular write-offs start in the month after the asset is taken into use.
    bool czyMiesiacOdpisu() const {
        const bool lZUlga = srodek_.logical("PIECDZIES") || srodek_.logical("STO") || srodek_.logical("TRZY") ||
                            srodek_.logical("PROPORCJA");
        // Bars the months before the taking into use only for assets with a relief, and only
        // within that year.
        const bool lPrzedUlga = lZUlga && miesiac_.nRok == przyjecie_.nRok && miesiac_ < przyjecie_;
        return !lPrzedUlga && miesiac_ != przyjecie_ && czyWSezonie(srodek_, miesiac_.nMiesiac);
    }

    /// The first write-off is held against the current accounting year, also when another one is computed.
    bool czyWyrownacRok() const {
        return miesiac_.nMiesiac == 12 && czyWyrownywacOdpisy() &&
               Miesiac::zKodu(srodek_.text("MIES_NAMOR")) <= Miesiac{RokKsiegowy(), 12};
    }

    Decimal kwotaMiesieczna() const {
        return rodzaj_ == liniowa ? kwotaLiniowa(miesiaceOdpisow(srodek_)) : srodek_.number("MIES_OA");
    }

    /// One of so many equal parts of the yearly amount.
    Decimal kwotaLiniowa(int nCzesci) const {
        return doGroszy(podstawa_.nPoczatkowa * srodek_.number("ST_AMORT") * srodek_.number("WSKAZNIK") /
                        (100 * nCzesci));
    }

    const RowView& srodek_;
    Miesiac miesiac_;
    const PodstawaOdpisu& podstawa_;
    // This member and the next read `srodek_` while being initialized, which follows the order of
    // declaration, so `srodek_` has to stay above them.
    Miesiac przyjecie_ = Miesiac::zDaty(srodek_.date("DATA_PRZ"));
    RodzajAmortyzacji rodzaj_{srodek_.integer("AMORTYZ")};
};

}  // namespace

// Evening out is the default: an empty setting allows it and any content turns it off.
bool czyWyrownywacOdpisy() {
    return oUstawieniaFirmy()["ST_AMNBAL"].empty();
}

Odpis odpisMiesieczny(const RowView& srodek, Miesiac miesiac, const PodstawaOdpisu& podstawa) {
    return MiesiacSrodka(srodek, miesiac, podstawa).odpis();
}

}  // namespace vostrel
