#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fixedassets/months.hpp"
#include "platform/morwal/queries.hpp"

// The asset register: `SRODKI`, with the write-offs in `AMORTYZ` and the documents in `DOKUMENT`.
namespace vostrel {

/// The kinds of asset documents, in the field `DOKUMENT`.
namespace DokumentSrodka {

constexpr std::string_view przyjecie = "OT";
constexpr std::string_view bilansOtwarcia = "BO";  ///< brings in accumulated depreciation
constexpr std::string_view ulepszenie = "MT";      ///< raises the initial value
constexpr std::string_view korekta = "PK";
constexpr std::string_view likwidacja = "LT";  ///< lowers the initial value; a sale too

}  // namespace DokumentSrodka

/// An asset's rows of one year in one of the three tables.
Query wierszeSrodka(std::string_view cTabela, std::string_view cNrInwen, int nRok);

/// The folder of a month's snapshot of the register, with no closing "\".
std::string katalogMigawki(Miesiac miesiac);

/// Whether an asset is used in a month: in every one, unless `SEZON` marks some with "T".
bool czyWSezonie(const RowView& srodek, int nMiesiac);
/// The number of months that an asset's yearly amount is spread over.
int miesiaceOdpisow(const RowView& srodek);

namespace FunkcjeAmortyzacji {

/// The path of a table, without extension: in the year's folder, or in a month's snapshot.
std::string tabela(int nRok, std::optional<int> nMiesiac, std::string_view cTabela);

/// The year's limit of de minimis write-offs; one that lets everything through when the year has none.
Decimal limitDeMinimis(std::optional<int> nRok);

/// Whether the firm's activity was suspended in a month. A year without data is taken to be as the nearest
/// month that has some, on the way to the current year.
bool CzyFirmaZawieszona(int nRok, int nMiesiac);

/// `miesiaceOdpisow` of an asset.
int liczbaMiesiecy(const RowView& srodek);

/// The word for a frequency code, for the host by default its current asset's. Another text comes back as it is.
std::string CzestotliwoscOdpisu(std::string_view cKod);

}  // namespace FunkcjeAmortyzacji
}  // namespace vostrel
