#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/tekra/record_enumerator.hpp"
#include "warehouse/item.hpp"

namespace vostrel::FunkcjeMagazynu {

/// Walks the document lines of an item, newest first.
///
///     PozycjeTowaru pozycje(towar, {});
///     while (const RowView* pozycja = pozycje.nastepna())
class PozycjeTowaru {
public:
    struct Zakres {
        /// What an SQL database is asked for. Files give every line whole, so the caller tests the condition too.
        std::string_view cKolumny = "*";
        std::string cWarunek;

        /// Left out, every year.
        std::optional<int> nOdRoku;
        std::optional<int> nDoRoku;
    };

    PozycjeTowaru(const KluczTowaru& towar, const Zakres& zakres);

    /// Null when no line is left.
    const RowView* nastepna() { return oPozycje_.Nastepny() ? &oPozycje_.row() : nullptr; }

private:
    EnumeratorRekordow oPozycje_;
};

}  // namespace vostrel::FunkcjeMagazynu
