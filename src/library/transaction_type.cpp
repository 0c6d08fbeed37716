/*
 * Answers what a VAT transaction type means by comparing its one stored code with the named codes,
 * so the questions change nothing and can be asked in any order. Where two codes mean the same,
 * `jedenZ` accepts either. Where one code means different things on a sale and a purchase, the
 * caller passes the register and its side decides. Only `wymaganyKodPL` refuses a code out of
 * range; the other questions just answer false for it.
 */
#include "library/transaction_type.hpp"

#include "platform/morwal/errors.hpp"
#include "platform/morwal/numbers.hpp"

namespace vostrel {

namespace Kod = KodTransakcji;

bool TypTransakcji::ktorakolwiekKrajowa() const {
    return jedenZ({Kod::krajowa, Kod::krajowaInna});
}

bool TypTransakcji::importUslug() const {
    return jedenZ({Kod::importUslug, Kod::importUslugInny});
}

bool TypTransakcji::importTowarow33a() const {
    return nKod_ == Kod::importTowarow33a;
}

bool TypTransakcji::mechanizmPodzielonejPlatnosci() const {
    return nKod_ == Kod::podzielonaPlatnosc;
}

bool TypTransakcji::podatekNaleznySpisZNatury() const {
    return nKod_ == Kod::spisZNatury;
}

bool TypTransakcji::zlyDlug() const {
    return jedenZ({Kod::zlyDlug, Kod::zlyDlugInny});
}

bool TypTransakcji::podatnikiemJestNabywca() const {
    return jedenZ({Kod::podatnikiemNabywca, Kod::podatnikiemNabywcaInna});
}

bool TypTransakcji::pozaTerytoriumKraju() const {
    return jedenZ({Kod::pozaKrajem, Kod::pozaKrajemArt100});
}

bool TypTransakcji::pozaTerytoriumKrajuArt100() const {
    return nKod_ == Kod::pozaKrajemArt100;
}

bool TypTransakcji::wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc() const {
    return nKod_ == Kod::towaryNaOdleglosc;
}

bool TypTransakcji::wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc() const {
    return nKod_ == Kod::uslugiNaOdleglosc;
}

bool TypTransakcji::sprzedazNaOdlegloscTowarowImportowanych() const {
    return nKod_ == Kod::towaryImportowaneNaOdleglosc;
}

// Leaves out code 22, distance sales of imported goods, which `IOSS` answers for, so the two never
// both hold.
bool TypTransakcji::OSS() const {
    return jedenZ({Kod::towaryNaOdleglosc, Kod::uslugiNaOdleglosc});
}

// Code 1 is a supply in register 1 and an acquisition in register 2 or higher. In register 0
// neither this nor `wewnatrzwspolnotoweNabycieTowarow` holds.
bool TypTransakcji::wewnatrzwspolnotowaDostawaTowarow(RejestrVAT rejestr) const {
    return nKod_ == Kod::wewnatrzwspolnotowa && rejestr.czySprzedazy();
}

bool TypTransakcji::wewnatrzwspolnotoweNabycieTowarow(RejestrVAT rejestr) const {
    return nKod_ == Kod::wewnatrzwspolnotowa && rejestr.czyZakupow();
}

bool TypTransakcji::wewnatrzwspolnotoweNabycieSrodkaTransportu(RejestrVAT rejestr) const {
    return nKod_ == Kod::nabycieSrodkaTransportu && rejestr.czyZakupow();
}

bool TypTransakcji::wewnatrzwspolnotoweNabyciePaliwSilnikowych(RejestrVAT rejestr) const {
    return nKod_ == Kod::nabyciePaliw && rejestr.czyZakupow();
}

bool TypTransakcji::eksportTowarow(RejestrVAT rejestr) const {
    return nKod_ == Kod::eksportLubImport && rejestr.czySprzedazy();
}

bool TypTransakcji::importTowarow(RejestrVAT rejestr) const {
    return nKod_ == Kod::eksportLubImport && rejestr.czyZakupow();
}

// The register has to be the sales one whatever the code: code 0 counts in register 1 but not in
// register 2.
bool TypTransakcji::doWyliczeniaProporcji(RejestrVAT rejestr) const {
    return rejestr.czySprzedazy() &&
           (ktorakolwiekKrajowa() || odwrotneObciazenie() ||
            jedenZ({Kod::wewnatrzwspolnotowa, Kod::eksportLubImport, Kod::podzielonaPlatnosc}));
}

bool TypTransakcji::wymaganyKodPL() const {
    // The code is a decimal, so 2.5 has to be refused as well as -1 and 25; 24 still passes.
    if (!nKod_.isWhole() || nKod_ < 0 || nKod_ > Kod::ostatni)
        RAISEERROR("Nieobsługiwany typ transakcji " + STRTRIM(nKod_));
    return importUslug() || OneStopShopLubImportOneStopShop() ||
           jedenZ({Kod::wewnatrzwspolnotowa, Kod::nabycieSrodkaTransportu, Kod::pozaKrajemArt100, Kod::nabyciePaliw,
                   Kod::ostatni});
}

}  // namespace vostrel
