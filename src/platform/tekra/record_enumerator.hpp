#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/object.hpp"
#include "platform/runtime/work_areas.hpp"
#include "platform/storage/table_definition.hpp"

namespace vostrel {

/// Walks a table's rows through several years, each row current in a work area in its turn.
///
///     EnumeratorRekordow oWpisy("WPISY", 2);
///     oWpisy.seek = cNazwaSkr;
///     for (oWpisy.Otworz(); oWpisy.Nastepny();)
///         ... oWpisy.row(), oWpisy.Rok() ...
class EnumeratorRekordow final : public Object {
public:
    /// `order` is the number of one of the table's keys. Rows come as that key sorts them, else year by year in
    /// record order; a negative `direction` turns that round.
    explicit EnumeratorRekordow(std::string_view table, std::optional<int> order = {},
                                std::optional<int> direction = {});
    EnumeratorRekordow(const EnumeratorRekordow&) = delete;
    EnumeratorRekordow& operator=(const EnumeratorRekordow&) = delete;
    ~EnumeratorRekordow() override { Zamknij(); }

    std::string_view className() const override { return "EnumeratorRekordow"; }

    /// On SQL storage, the SELECT that gives the rows in their order, in place of `seek`.
    std::optional<std::string> sql;
    /// The key of the rows to walk: the order's fields joined, each filled to its width.
    std::optional<std::string> seek;
    /// The first and last year; left out, every year present.
    std::optional<int> odRoku;
    std::optional<int> doRoku;

    void Otworz();
    /// Goes to the first or the next row and selects its area; false when none is left.
    bool Nastepny();
    /// Closes what was opened and selects the area that was selected at `Otworz`.
    void Zamknij() noexcept;

    const RowView& row() const;
    /// The year of the current row.
    int Rok() const;

private:
    /// One year's rows, or all the rows of `sql`.
    struct Source {
        OpenArea area;
        int year;
    };

    struct Place {
        std::size_t source;
        int recordNumber;
    };

    bool isWanted(int year) const;
    bool walksSql() const;
    void addSource(std::unique_ptr<Cursor> rows, int year);
    std::unique_ptr<Cursor> rowsOf(int year) const;
    bool needsSorting() const;
    void sortPlaces();
    bool nextPlace();
    bool nextRowOfSources();

    const TableDefinition& table_;
    const Key* order_ = nullptr;
    bool backwards_;

    std::optional<int> selectedBefore_;
    std::vector<Source> sources_;
    std::vector<Place> places_;  ///< only when the rows need sorting
    std::size_t next_ = 0;       ///< among the places, or else the sources
    const Source* current_ = nullptr;
};

}  // namespace vostrel
