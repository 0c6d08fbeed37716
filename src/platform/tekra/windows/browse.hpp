#pragma once

#include <functional>

#include "platform/tekra/windows/action.hpp"
#include "platform/tekra/windows/control.hpp"

namespace vostrel {

/// A table over the rows of an array.
class Przegladarka final : public ListControl {
public:
    struct Column {
        std::string heading;  ///< a carriage return breaks it into lines
        int width = 0;        ///< in characters
        std::string type;     ///< "C", "N" or "D"
        /// The cell of the current row. Without it, the n-th column shows the row's n-th element.
        std::function<Value()> value;
    };

    std::string_view className() const override { return "Przegladarka"; }

    void addColumn(Column column) { columns_.push_back(std::move(column)); }
    const std::vector<Column>& columns() const { return columns_; }

    /// Gives a column, counted from 1, the width that the others leave.
    void przeskaluj(int column) { stretched_ = column; }
    int stretchedColumn() const { return stretched_; }

    /// The current row; NIL when there is none.
    Value wiersz() const { return hasRow(nPos) ? aArray.at(nPos) : Value(); }

    bool mark(int item) override;
    void select() override;
    void appearIn(Dialog::View& view) override;
    void release() noexcept override;

    Array aArray;
    int nPos = 1;      ///< of the current row
    int nWiersze = 1;  ///< lines of the headings
    Action itemSelected;

private:
    bool hasRow(int position) const { return position >= 1 && std::cmp_less_equal(position, aArray.size()); }
    Array cellsOf(int position);

    std::vector<Column> columns_;
    int stretched_ = 0;
};

}  // namespace vostrel
