#pragma once

#include <optional>
#include <string_view>
#include <tuple>

#include "warehouse/item.hpp"

// The prices that a new line starts with.
//
// On files a contractor's last price is found only by the short name as the header holds it, with its trailing blanks.
// An SQL database ignores them.
namespace vostrel::FunkcjeMagazynu {

struct CenaIRodzaj {
    Decimal nCena;
    bool lBrutto = false;

    static constexpr std::tuple asArray{&CenaIRodzaj::nCena, &CenaIRodzaj::lBrutto};
};

/// Of the newest receipt from the contractor, else the item's purchase price; none for an item that is not there.
std::optional<CenaIRodzaj> ostatniaCenaZakupu(std::string_view cKontrahent, const KluczTowaru& towar);
/// Of the newest sale to the contractor in the current year, the two before it and `SWOCKL` more.
std::optional<CenaIRodzaj> ostatniaCenaSprzedazy(std::string_view cKontrahent, const KluczTowaru& towar);

/// The contractor's last price if the firm sells by those, else the preferred one; net or gross as asked.
Decimal cenaSprzedazy(const Value& xKontrahent, const KluczTowaru& towar, int nKlucz, bool lBrutto,
                      std::optional<Date> dData);
/// A row's `CENA_ZAK` if it has that field, else the item's; net or gross as asked.
Decimal cenaZakupu(const RowView& wiersz, const Value& xNieuzywany, const NiepelnyKluczTowaru& towar,
                   std::optional<int> nKlucz, bool lBrutto, std::optional<Date> dData);

}  // namespace vostrel::FunkcjeMagazynu
