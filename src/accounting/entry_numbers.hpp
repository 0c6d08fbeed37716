#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/runtime/row.hpp"

// The numbers of accounting documents, internal proofs and accounting notes: as search keys, and as printed.
namespace vostrel::FunkcjeKsiegowe {

/// A document's number, filled to the width of `NUMER_DOK`.
std::string KluczDokumentu(std::string_view cNumerDok);

/// The month right-aligned in two characters, and the number in five.
std::string KluczDowoduWewnetrznego(int nMiesiac, int nNumer);
std::string KluczNotyKsiegowej(int nMiesiac, int nNumer);

struct NumerDowodu {
    std::optional<int> nRok;      ///< the accounting year when left out, whatever the row's
    std::optional<int> nMiesiac;  ///< the row's when left out; 0 when numbered within the year
    std::optional<int> nNumer;    ///< the row's when left out

    static constexpr std::tuple asArguments{&NumerDowodu::nRok, &NumerDowodu::nMiesiac, &NumerDowodu::nNumer};
};

/// "7/03/2024" or "7/2024"; "" for number 0. A proof's gets the firm's prefix when asked.
std::string pelenNumerDowoduWewnetrznego(const RowView& wiersz, const NumerDowodu& numer, std::optional<bool> lPrefiks);
std::string pelenNumerNotyKsiegowej(const RowView& wiersz, const NumerDowodu& numer);

}  // namespace vostrel::FunkcjeKsiegowe
