#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/morwal/data_folders.hpp"
#include "platform/runtime/work_areas.hpp"

// What stands for an argument that is left out. Unlike `value_or`, `lubPole` reads the row's field only when it has
// to: a caller that gives the argument need not stand on a row with that field.
namespace vostrel {

/// A rule that takes the row it acts on, as the host calls it: on the current record, read when the message comes.
/// A class's exports.cpp publishes it so, and is the only place that reads the current record for a rule:
///
///     c.method("wartoscRozrachunku", naBiezacymRekordzie(wartoscRozrachunku));
template <class Wynik, class... Parametry>
auto naBiezacymRekordzie(Wynik (*regula)(const RowView&, Parametry...)) {
    return [regula](Parametry... argumenty) -> Wynik {
        return regula(currentRow(), std::forward<Parametry>(argumenty)...);
    };
}

/// The left-out argument is the row's field, read only when it is left out; at the door the row is `currentRow()`.
inline std::string lubPole(std::optional<std::string_view> cPodany, const RowView& wiersz, std::string_view cPole) {
    return cPodany ? std::string(*cPodany) : wiersz.text(cPole);
}

inline int lubPole(std::optional<int> nPodany, const RowView& wiersz, std::string_view cPole) {
    return nPodany ? *nPodany : wiersz.integer(cPole);
}

inline Decimal lubPole(const std::optional<Decimal>& nPodany, const RowView& wiersz, std::string_view cPole) {
    return nPodany ? *nPodany : wiersz.number(cPole);
}

inline Date lubPole(std::optional<Date> dPodana, const RowView& wiersz, std::string_view cPole) {
    return dPodana ? *dPodana : wiersz.date(cPole);
}

inline bool lubPole(std::optional<bool> lPodany, const RowView& wiersz, std::string_view cPole) {
    return lPodany ? *lPodany : wiersz.logical(cPole);
}

inline int lubRokKsiegowy(std::optional<int> nRok) {
    return nRok.value_or(RokKsiegowy());
}

}  // namespace vostrel
