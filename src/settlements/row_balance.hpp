#pragma once

#include <optional>
#include <tuple>

#include "platform/runtime/row.hpp"

// How much of a row's settlement value is paid. Amounts are in złoty unless their name says otherwise.
namespace vostrel::FunkcjeRozliczenia {

/// The day that an entry is asked about. Without one it is the present, for which the row keeps its paid amount.
struct NaDzien {
    std::optional<Date> dDoDnia;
    std::optional<int> nRok;  ///< of the payments; left out, the accounting year

    static constexpr std::tuple asArguments{&NaDzien::dDoDnia, &NaDzien::nRok};

    bool obecnie() const { return !dDoDnia || dDoDnia->empty(); }
};

/// For a day it is the sum of the whole document's payments up to that day, and always in złoty.
Decimal zaplacono(const RowView& wiersz, std::optional<bool> lWWalucie = {}, const NaDzien& dzien = {});
Decimal zaplaconoWWalucie(const RowView& wiersz);
/// Negative when the row is overpaid.
Decimal doZaplaty(const RowView& wiersz);
Decimal doZaplatyWWalucie(const RowView& wiersz);

/// Whether the paid amount is the value, sign included.
bool rozliczony(const RowView& wiersz, const NaDzien& dzien = {});
bool nieRozliczony(const RowView& wiersz, const NaDzien& dzien = {});
/// These compare without the signs, so that a correction not yet refunded is underpaid.
bool niedoplata(const RowView& wiersz, const NaDzien& dzien = {});
bool nadplata(const RowView& wiersz, const NaDzien& dzien = {});

}  // namespace vostrel::FunkcjeRozliczenia
