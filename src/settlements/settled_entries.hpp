#pragma once

#include <array>
#include <span>
#include <string_view>

#include "library/document_keys.hpp"

namespace vostrel::FunkcjeRozliczenia {

/// The codes of `ROZL_TYP`.
enum class TypRozliczenia { brak = 0, naleznosc = 1, zobowiazanie = 2 };

inline TypRozliczenia typRozliczenia(const RowView& wpis) {
    return static_cast<TypRozliczenia>(wpis.integer("ROZL_TYP"));
}

/// The tables of entries to visit, in their order.
using Tabele = std::span<const std::string_view>;

constexpr std::array<std::string_view, 1> zaksiegowane{"DZIENNIK"};
constexpr std::array<std::string_view, 1> wprowadzone{"WPISY"};
constexpr std::array<std::string_view, 2> najpierwZaksiegowane{"DZIENNIK", "WPISY"};
constexpr std::array<std::string_view, 2> najpierwWprowadzone{"WPISY", "DZIENNIK"};

/// Hands each entry of a document that has a settlement type to `odwiedz`.
template <class Odwiedz>
void dlaRozliczanychWpisow(const KluczRozrachunku& dokument, Tabele aTabele, const Odwiedz& odwiedz) {
    for (const std::string_view cTabela : aTabele)
        for (const RowView& wpis : dokument.wpisy(cTabela))
            if (typRozliczenia(wpis) != TypRozliczenia::brak)
                odwiedz(wpis);
}

}  // namespace vostrel::FunkcjeRozliczenia
