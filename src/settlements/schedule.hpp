#pragma once

#include <cstddef>
#include <list>
#include <unordered_set>

#include "settlements/schedule_row.hpp"

namespace vostrel::FunkcjeRozliczenia {

/// A payment schedule while it is built: one row for each key, in the order in which the keys first came.
class Terminarz {
public:
    Terminarz() = default;
    Terminarz(const Terminarz&) = delete;
    Terminarz& operator=(const Terminarz&) = delete;

    /// Appends the row, or adds its sums to the row that has its key.
    void dodajDoTerminarza(Pozycja pozycja);
    /// Removes the rows that are paid exactly.
    void usunZerowe();

    /// The rows as the host gets them. Each is freed once it is converted, so a long schedule is never held twice.
    Array oddaj() &&;

private:
    struct SkrotKlucza {
        std::size_t operator()(const KluczPozycji* klucz) const;
    };
    struct TenSamKlucz {
        bool operator()(const KluczPozycji* a, const KluczPozycji* b) const { return *a == *b; }
    };

    std::list<Pozycja> aPozycje_;
    std::unordered_set<Pozycja*, SkrotKlucza, TenSamKlucz> wedlugKlucza_;  ///< points into the list
};

}  // namespace vostrel::FunkcjeRozliczenia
