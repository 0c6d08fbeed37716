#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/morwal/queries.hpp"

namespace vostrel {

/// A long text of a row. Files give it with the row; the database only to a query of its own.
///
/// Where that query is used, an error of a read is traced and goes no further, and the answer is the text as far
/// as it had got. Every other error reaches the caller, who must not take a text that was not stored for saved.
///
///     PoleMemo::wedlugID(pozycja, "OBROTYT", "NAZWA").zapiszLubOdczytaj(xNowa)
class PoleMemo {
public:
    /// Finds the row that holds the text of a given one.
    using Zapytanie = std::function<Query(const RowView&)>;
    using Przetworzenie = std::function<std::string(const std::string&)>;

    /// `cTabela` is the table whose storage decides whether `zapytanie` is used.
    PoleMemo(const RowView& wiersz, std::string_view cTabela, std::string_view cPole, Zapytanie zapytanie);

    /// Found by the row's `ID`.
    static PoleMemo wedlugID(const RowView& wiersz, std::string_view cTabela, std::string_view cPole);
    /// The same, but a row without that field gives its own text.
    static PoleMemo wedlugIDJesliJest(const RowView& wiersz, std::string_view cTabela, std::string_view cPole);

    /// The stored text, passed through `przetworz` if there is one; "" when the query finds no row.
    std::string odczytaj(const Przetworzenie& przetworz = {}) const;
    /// Writes a text into the row and answers it; with any other value, reads.
    std::string zapiszLubOdczytaj(const Value& xNowy, const Przetworzenie& przetworz = {}) const;
    /// For a caller that must not take a failed read for an empty text: every error reaches it. None for no row.
    std::optional<std::string> odczytajBezOslony() const;

private:
    RowView wiersz_;
    std::string cPole_;
    Zapytanie zapytanie_;  ///< none where the row gives the text
};

}  // namespace vostrel
