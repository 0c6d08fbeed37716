#pragma once

#include "platform/tekra/windows/control.hpp"

namespace vostrel {

/// A drop-down field. No item is selected at first.
class PoleZwijane : public ListControl {
public:
    std::string_view className() const override { return "PoleZwijane"; }

    void addItem(std::string text) { items_.push_back(std::move(text)); }

    /// Selects the item at a position counted from 1, if there is one.
    void ustawDana(int position) { mark(position); }
    /// The position of the selected item; 0 without one.
    int pobierzDana() const { return selected_; }
    /// The text of the selected item; "" without one.
    std::string pobierzZawartosc() const;

    bool mark(int item) override;
    void appearIn(Dialog::View& view) override;

private:
    std::vector<std::string> items_;
    int selected_ = 0;
};

}  // namespace vostrel
