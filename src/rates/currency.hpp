#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/row.hpp"
#include "platform/tekra/cache.hpp"

namespace vostrel {

/// A currency code. Left out, it is a row's `WALUTA`, for the host its current record's, and the national one where
/// there is no such field.
using KodWaluty = std::optional<std::string_view>;

/// Only the test for the national currency forgives blanks and letter case; elsewhere a code stands as it is given.
namespace Waluta {

constexpr std::string_view zloty = "PLN";
constexpr std::string_view euro = "EUR";

/// The code itself, or what stands for one that is left out: the row's.
std::string lubZWiersza(const RowView& wiersz, KodWaluty cWaluta);

/// Whether the code is empty, "PLN" or "ZŁ".
bool krajowa(std::string_view cWaluta);
bool obca(std::string_view cWaluta);
/// "PLN" for the national currency, else the argument: one that is left out stays so.
KodWaluty faktycznaWaluta(const RowView& wiersz, KodWaluty cWaluta);
/// Whether both are national, or exactly equal. A code that is left out is the row's for the first test only.
bool taSama(const RowView& wiersz, KodWaluty cPierwsza, KodWaluty cDruga);
bool taSama(std::string_view cPierwsza, std::string_view cDruga);

/// The quoting unit: how many units of the currency one exchange rate is for. Never below 1.
Decimal przelicznik(std::string_view cWaluta);
/// The quoting unit that a new row of `WALUTA` gets.
int wymaganyPrzelicznik(std::string_view cWaluta);
/// Gives a foreign currency its row in `WALUTA`, unless it has one.
void musiIstniec(std::string_view cWaluta);

/// Sends a window's field each default bank account of the currency, so that it keeps the last.
void ustawDomysleKontoWedlugWaluty(Object& oPole, std::string_view cWaluta);

/// The quoting units by code, and the codes known to have a row. Each is null until it is needed.
std::shared_ptr<PublishedCache>& oCache();
std::shared_ptr<PublishedCache>& oMasterCache();
/// Drops both. Their keys do not tell firms apart, so the host asks for this when it opens another.
void resetCache();

}  // namespace Waluta
}  // namespace vostrel
