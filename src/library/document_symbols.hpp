#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A document's symbol is three characters filled with blanks: "PZ ", "FA ", "WZ+". A leading "K" marks a correction.
namespace vostrel {

/// A fixed group of symbols: a column of the table in document_symbols.cpp.
class GrupaSymboli {
public:
    constexpr explicit GrupaSymboli(std::size_t nKolumna) : nKolumna_(nKolumna) {}

    /// Whether the symbol is one of the group's. A shorter text is filled with blanks first, so that "FA" is "FA "
    /// and never a part of "KFA"; a longer one, or the empty text, is none.
    bool zawiera(std::string_view cSymbol) const;
    /// The symbols, filled to three characters, in the group's order where it has one, else in the table's.
    std::vector<std::string_view> symbole() const;
    /// As SQL's IN takes them: "('FA ', 'KFA')".
    std::string listaSql() const;

    constexpr std::size_t kolumna() const { return nKolumna_; }

private:
    std::size_t nKolumna_;
};

/// The groups by their columns, each with its heading in the table and what a member of it is.
namespace Symbole {

// clang-format off
constexpr GrupaSymboli rejestruSprzedazy(0);            ///< RS: a warehouse document of the sales register
constexpr GrupaSymboli fakturSprzedazy(1);              ///< FS: a receivable in the payment schedule
constexpr GrupaSymboli fakturZakupu(2);                 ///< FK: a liability in the payment schedule
constexpr GrupaSymboli fakturRolnika(3);                ///< RO: a farmer's VAT invoice and its correction
constexpr GrupaSymboli korekt(4);                       ///< KO: a correction whose lines keep the values before it
constexpr GrupaSymboli przyjecia(5);                    ///< PR: adds its quantity to the stock; a FIFO layer
constexpr GrupaSymboli bezWplywuNaStan(6);              ///< BS: leaves the stock as it is
constexpr GrupaSymboli zakupyWarstw(7);                 ///< ZW: a purchase that prices its FIFO layer
constexpr GrupaSymboli korektyPrzyjec(8);               ///< KP: a receipt's correction that may reprice a layer
constexpr GrupaSymboli zakupyOstatniejCeny(9);          ///< ZC: gives the last purchase price
constexpr GrupaSymboli sprzedazeOstatniejCeny(10);      ///< SC: gives the last sale price
constexpr GrupaSymboli zNumeremFaktury(11);             ///< NF: printed with its invoice number
constexpr GrupaSymboli ksiegowaneZSymbolem(12);         ///< KS: posted with the symbol before its invoice number
constexpr GrupaSymboli numerowane(13);                  ///< NU: checked for gaps in its numbering
constexpr GrupaSymboli paragony(14);                    ///< PG: a till receipt, numbered in the receipts' series
constexpr GrupaSymboli fakturWewnetrznych(15);          ///< WE: an internal invoice, valued with VAT
constexpr GrupaSymboli zaliczkowe(16);                  ///< ZA: an advance invoice
constexpr GrupaSymboli przedNumeremFaktury(17);         ///< NP: may stand before an invoice number that is searched for
constexpr GrupaSymboli przedNumeremWpisu(18);           ///< WP: tried before an entry's number not found as it is
constexpr GrupaSymboli ksiegowaneAutomatycznie(19);     ///< KA: has automatic posting rules that older settings kept
// clang-format on

}  // namespace Symbole
}  // namespace vostrel
