#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "settlements/row_balance.hpp"

// What belongs in a payment schedule. `cRodzaj` is the kind of receivables schedule that the host asks for.
namespace vostrel::FunkcjeRozliczenia {

/// Whether an entry is an underpaid liability or an overpaid receivable. A firm that sets `T_ROZL_TYP`
/// goes by the type alone: any liability that is not settled.
bool uwzglednijWTerminarzuZobowiazan(const RowView& wpis, const NaDzien& dzien);
/// The same the other way round, less the receivables that `pominNiewymagalna` leaves out.
bool uwzglednijWTerminarzuNaleznosci(const RowView& wpis, const NaDzien& dzien,
                                     std::optional<std::string_view> cRodzaj);

/// Whether a receivable is left out because it is not yet due: in the kind "Faktura", when the firm sets `TNKPUT`.
bool pominNiewymagalna(Date dTermin, const NaDzien& dzien, std::optional<std::string_view> cRodzaj);
/// The day asked about, else today.
Date dzienTerminarza(const NaDzien& dzien);

/// The first year that a schedule of a year reads: five years back, and as many more as `TNLLPP` says.
int pierwszyRokTerminarza(int nRok);
/// The firm's years from that one on; `nRok` defaults to the accounting year.
std::vector<int> wybierzLataDoPrzygotowania(std::optional<int> nRok);

}  // namespace vostrel::FunkcjeRozliczenia
