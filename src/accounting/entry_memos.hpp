#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "library/memo_field.hpp"

// The long texts of an entry. `cTabela` is the table that the entry is of, "DZIENNIK" when left out;
// in the database the text is read from that table by the entry's `ID`.
namespace vostrel::FunkcjeKsiegowe {

/// What the note of an exchange rate says. Each part that is left out is the entry's own.
struct KursWUwagach {
    std::optional<std::string_view> cWaluta;
    std::optional<Decimal> nKurs;
    std::optional<std::string_view> cTabelaKursu;
    std::optional<Date> dTabelaKursu;

    static constexpr std::tuple asArguments{&KursWUwagach::cWaluta, &KursWUwagach::nKurs, &KursWUwagach::cTabelaKursu,
                                            &KursWUwagach::dTabelaKursu};
};

/// The remarks, given or else stored; then the note of a foreign currency's rate, and the name of the partner
/// whom the entry concerns.
std::string UWAGI(const RowView& wpis, std::optional<std::string> cUwagi = {}, const KursWUwagach& kurs = {},
                  std::optional<std::string_view> cTabela = {});

/// Each writes a text and answers it; with any other value it reads.
std::string NOTATKI(const RowView& wpis, const Value& xNowa = {}, std::optional<std::string_view> cTabela = {});
std::string OPIS_KDBR(const RowView& wpis, const Value& xNowa = {}, std::optional<std::string_view> cTabela = {});

}  // namespace vostrel::FunkcjeKsiegowe
