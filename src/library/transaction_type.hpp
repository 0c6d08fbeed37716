#pragma once

#include <algorithm>
#include <initializer_list>

#include "library/vat_register.hpp"
#include "platform/tekra/transaction_codes.hpp"

namespace vostrel {

/// The codes of `TYP_FAKT`, which run from 0 to 24. The rules tell no others apart than these.
namespace KodTransakcji {

constexpr int krajowa = 0;
constexpr int wewnatrzwspolnotowa = 1;  ///< a supply of goods or an acquisition, by the register
constexpr int podatnikiemNabywca = 2;
constexpr int eksportLubImport = 3;  ///< of goods, by the register
constexpr int pozaKrajem = PoleTypuTransakcji::pozaTerytoriumKraju;
constexpr int nabycieSrodkaTransportu = PoleTypuTransakcji::wewnatrzwspolnotoweNabycieSrodkaTransportu;
constexpr int pozaKrajemArt100 = PoleTypuTransakcji::pozaTerytoriumKrajuArt100;
constexpr int importUslug = 7;
constexpr int podatnikiemNabywcaInna = 9;
constexpr int nabyciePaliw = PoleTypuTransakcji::wewnatrzwspolnotoweNabyciePaliw;
constexpr int krajowaInna = 11;
constexpr int spisZNatury = 12;
constexpr int importTowarow33a = 16;
constexpr int zlyDlug = 17;
constexpr int zlyDlugInny = 18;
constexpr int importUslugInny = 19;
constexpr int podzielonaPlatnosc = 20;
constexpr int towaryNaOdleglosc = 21;
constexpr int towaryImportowaneNaOdleglosc = 22;
constexpr int uslugiNaOdleglosc = 23;
constexpr int ostatni = 24;

}  // namespace KodTransakcji

/// The VAT transaction type of a document, and what it means.
///
/// As a parameter of a message it takes any argument: one that is no number means the type of the host's current
/// record, read when the message comes. In C++ a rule says which row with `zWiersza(wiersz)`, since a type made of
/// nothing is the domestic one.
class TypTransakcji {
public:
    constexpr TypTransakcji() = default;
    constexpr explicit TypTransakcji(const Decimal& nKod) : nKod_(nKod) {}

    /// The row's `TYP_FAKT`; domestic when it has no such field.
    static TypTransakcji zWiersza(const RowView& wiersz) { return TypTransakcji(wiersz.optionalNumber("TYP_FAKT")); }

    const Decimal& kod() const { return nKod_; }
    bool jedenZ(std::initializer_list<int> aKody) const {
        return std::ranges::any_of(aKody, [this](int nKod) { return nKod_ == nKod; });
    }

    bool ktorakolwiekKrajowa() const;
    bool importUslug() const;
    bool importTowarow33a() const;
    bool mechanizmPodzielonejPlatnosci() const;
    bool podatekNaleznySpisZNatury() const;
    bool zlyDlug() const;

    bool podatnikiemJestNabywca() const;
    /// Also under article 100.
    bool pozaTerytoriumKraju() const;
    bool pozaTerytoriumKrajuArt100() const;
    bool odwrotneObciazenie() const { return podatnikiemJestNabywca() || pozaTerytoriumKraju(); }

    // Distance sales, which are settled through the one-stop shops.
    bool wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc() const;
    bool wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc() const;
    bool sprzedazNaOdlegloscTowarowImportowanych() const;
    bool OSS() const;
    bool IOSS() const { return sprzedazNaOdlegloscTowarowImportowanych(); }
    bool OneStopShopLubImportOneStopShop() const { return OSS() || IOSS(); }
    bool wartosciDokumentuZapisaneWWalucieObcej() const { return OneStopShopLubImportOneStopShop(); }

    // What depends on the side of the register too.
    bool wewnatrzwspolnotowaDostawaTowarow(RejestrVAT rejestr) const;
    bool wewnatrzwspolnotoweNabycieTowarow(RejestrVAT rejestr) const;
    bool wewnatrzwspolnotoweNabycieSrodkaTransportu(RejestrVAT rejestr) const;
    bool wewnatrzwspolnotoweNabyciePaliwSilnikowych(RejestrVAT rejestr) const;
    bool eksportTowarow(RejestrVAT rejestr) const;
    bool importTowarow(RejestrVAT rejestr) const;
    /// Whether a sale counts in the proportion of deductible VAT.
    bool doWyliczeniaProporcji(RejestrVAT rejestr) const;

    /// Whether the firm's NIP needs "PL" in front. Raises an error for a number that is no code.
    bool wymaganyKodPL() const;

private:
    Decimal nKod_;
};

/// The door's: an argument that is no number is the current record's type.
template <>
struct Conversion<TypTransakcji> {
    static TypTransakcji from(const Value& xKod) {
        return xKod.isNumber() ? TypTransakcji(xKod.number()) : TypTransakcji::zWiersza(currentRow());
    }
    static Value to(const TypTransakcji& typ) { return typ.kod(); }
};

}  // namespace vostrel
