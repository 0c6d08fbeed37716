#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/row.hpp"

namespace vostrel {

/// A taxpayer's bank account whose number follows from the NIP, unless the record stores another.
/// A stored value or a NIP that is left out is the row's, read only when it is needed.
struct RachunekZNip {
    std::string_view cPrzedNip;  ///< the digits between the check digits and the NIP
    std::string_view cPole;      ///< the field of the stored value

    /// The bare 26-digit number; empty unless the NIP is ten characters without its separators.
    std::string generuj(std::string_view cNip) const;

    /// The stored value as it is, or the derived number when that is blank.
    std::string pobierz(const RowView& wiersz, std::optional<std::string_view> cZapisany,
                        std::optional<std::string_view> cNip) const;

    /// What to store for a value: nothing for exactly the derived number, which then follows a change of the NIP.
    std::string doZapisu(const RowView& wiersz, std::optional<std::string_view> cZapisany,
                         std::optional<std::string_view> cNip) const;
};

/// The tax micro-account.
inline constexpr RachunekZNip MikroRachunek{"101000712222", "MIKRO_R"};
/// The account for social-insurance contributions.
inline constexpr RachunekZNip NRS{"60000002026001", "NRS"};

}  // namespace vostrel
