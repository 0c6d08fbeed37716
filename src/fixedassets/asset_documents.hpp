#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "warehouse/numbering.hpp"

namespace vostrel {

/// Asset documents are numbered "7/2024", in one series a year.
extern const Numeracja NumerDokumentuSrodkaTrwalego;

struct DokumentSprzedazySrodka {
    std::string cKsefTyp;
    std::string cKsefRef;

    static constexpr std::tuple asArray{&DokumentSprzedazySrodka::cKsefTyp, &DokumentSprzedazySrodka::cKsefRef};
};

namespace FunkcjeSrodkowTrwalych {

/// The prefix and the sort key of a document's number: see `Numeracja::indeks`. With a year that is no number, the
/// key of the `DOKUMENT` row given.
std::string kluczDokumentu(const RowView& dokument, const Value& xRok, const std::optional<std::string>& cPrefiks,
                           std::optional<int> nMiesiac, const std::optional<Decimal>& nNumer);

/// Whether assets of earlier years bar a function that needs a fresh register. Unless told not to, tells the user.
bool istniejaSrodkiTrwaleWPoprzednichLatach(std::optional<bool> lKomunikat);
/// The same of later years; always tells the user.
bool istniejaSrodkiTrwaleWNastepnychLatach();

/// The e-invoice data of an asset's last sale in a year, by default the current one; empty texts without a sale.
DokumentSprzedazySrodka informacjeODokumencieSprzedazy(std::string_view cNrInwen, std::optional<int> nRok);

}  // namespace FunkcjeSrodkowTrwalych
}  // namespace vostrel
