#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/row.hpp"

// Work areas: numbered places, each holding an opened table or a query's rows. One is selected.
namespace vostrel {

/// The number of the selected area; 0 before any is.
int selectedArea();
void selectArea(int number);

/// The current record of the selected area. It stays of that area when another is selected.
RowView currentRow();

/// Selects the area that is selected now again at the end of the scope.
class [[nodiscard]] KeptArea {
public:
    KeptArea() = default;
    KeptArea(const KeptArea&) = delete;
    KeptArea& operator=(const KeptArea&) = delete;
    ~KeptArea() { selectArea(number_); }

    void select() const { selectArea(number_); }

private:
    int number_ = selectedArea();
};

/// Selects the area of a row while this lives, for the host, a window or a code block that reads the row as the
/// current record; then selects again the area that was selected before. Raises an error when the area is closed.
class [[nodiscard]] SelectedRow {
public:
    explicit SelectedRow(const RowView& row);

private:
    KeptArea before_;
};

/// A work area, selected when it is opened. Closing it selects the area that was selected before.
///
/// It is false when there was nothing to open. It then leaves the selection alone, is an empty range,
/// and raises an error when its row is asked for: the caller's area is never read in its place.
class [[nodiscard]] OpenArea {
public:
    enum class Kind { table, query };

    OpenArea() = default;
    OpenArea(std::unique_ptr<Cursor> cursor, Kind kind);
    /// Nothing was opened; `reason` is the error for whoever asks for a row.
    explicit OpenArea(std::string reason) : reason_(std::move(reason)) {}
    OpenArea(OpenArea&& other) noexcept;
    OpenArea& operator=(OpenArea&& other) noexcept;
    ~OpenArea() { close(); }

    explicit operator bool() const { return number_ != 0; }
    const RowView& operator*() const;
    const RowView* operator->() const { return &**this; }

    void select() const;
    void close() noexcept;
    /// Leaves the area open for the host to close, and answers its number.
    int release();

    /// Walks from the current record to the end. It leaves the selection alone: a step hands its row on.
    class Iterator {
    public:
        using value_type = RowView;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const OpenArea& area) : area_(&area) {}

        const RowView& operator*() const { return **area_; }
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t /*end*/) const { return area_->row_.atEnd(); }

    private:
        const OpenArea* area_;
    };

    Iterator begin() const;
    static std::default_sentinel_t end() { return {}; }

private:
    int number_ = 0;
    RowView row_;
    std::string reason_;
};

/// What an area holds, for the paired functions through which the host opens, walks, locks and closes.
struct AreaState {
    int number;
    OpenArea::Kind kind;
    RowView row;
    int selectedBefore;
    bool walkStarted = false;
    std::vector<Lock> locks;
};

/// The selected area if it fits, else the fitting one that was opened last; null when none fits.
AreaState* selectedOrNewestArea(const std::function<bool(const AreaState&)>& fits);
/// The area that a row is of; raises an error when it is closed.
AreaState& areaOf(const RowView& row);
/// Closes an area, frees its locks and selects the area that was selected when it opened.
void closeArea(const RowView& row) noexcept;

}  // namespace vostrel
