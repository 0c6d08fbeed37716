#pragma once

#include <optional>
#include <string_view>
#include <tuple>

#include "platform/runtime/row.hpp"

/// The totals of a register row. A distance sale keeps its amounts in its own currency: its totals are
/// converted to euro when the currency asked for is "EUR", and else to złoty. Other rows are totalled as stored.
namespace vostrel::StawkiVAT {

/// What a net total leaves out; nothing, unless it says so.
struct Pominiete {
    std::optional<bool> lBezOdliczenia;
    std::optional<bool> lNiePodlega;
    std::optional<bool> lZwolnione;

    static constexpr std::tuple asArguments{&Pominiete::lBezOdliczenia, &Pominiete::lNiePodlega,
                                            &Pominiete::lZwolnione};
};

Decimal FieldTotalNetto(const RowView& wiersz, const Pominiete& pominiete = {},
                        std::optional<std::string_view> cWaluta = {});
Decimal FieldTotalVat(const RowView& wiersz, std::optional<std::string_view> cWaluta = {});

/// Net plus VAT for a distance sale, and for a register's row when the firm sets `REJVBRT`; else `BRUTTO`.
Decimal FieldTotalBrutto(const RowView& wiersz, const Pominiete& pominiete = {},
                         std::optional<std::string_view> cWaluta = {});

/// The net total of a register's row, and `BRUTTO` of any other.
Decimal FieldTotal(const RowView& wiersz, const Pominiete& pominiete = {},
                   std::optional<std::string_view> cWaluta = {});

}  // namespace vostrel::StawkiVAT
