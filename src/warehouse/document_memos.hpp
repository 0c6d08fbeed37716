#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/row.hpp"

// The long texts of a header or line. Each method writes a text and answers it; with any other value it reads.
namespace vostrel::FunkcjeMagazynu {

/// The reason of a correction. In the database it is found by the document's key, so a line gives it too.
std::string POWOD_K(const RowView& wiersz, const Value& xNowy);

/// The description of a row of `cTabela`, "OBROTYT" when left out. With `lRozwin`, a text that is read has
/// the current invoice's variables in place of its placeholders.
std::string OPIS(const RowView& wiersz, const Value& xNowy, std::optional<std::string_view> cTabela,
                 std::optional<bool> lRozwin);

/// A line's goods name and SWW code, and its three texts as they were before the correction.
std::string NAZWA(const RowView& pozycja, const Value& xNowa);
std::string SWW(const RowView& pozycja, const Value& xNowy);
std::string OPIS_RZ(const RowView& pozycja, const Value& xNowy);
std::string NAZWA_RZ(const RowView& pozycja, const Value& xNowa);
std::string SWW_RZ(const RowView& pozycja, const Value& xNowy);

}  // namespace vostrel::FunkcjeMagazynu
