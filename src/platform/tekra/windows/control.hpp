#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/morwal/presenter.hpp"
#include "platform/runtime/object.hpp"

namespace vostrel {

/// From the lower left corner of a drawing area, y upwards.
struct Position {
    int x = 0;
    int y = 0;

    static constexpr std::tuple asArray{&Position::x, &Position::y};
};

struct Extent {
    int width = 0;
    int height = 0;

    static constexpr std::tuple asArray{&Extent::width, &Extent::height};
};

class DrawingArea;

/// Anything that stands in a window. A control is made empty and then given `init`, as the host's `new` does it.
class Control : public Object {
public:
    /// A control without a parent works, but nobody sees it.
    using Parent = std::shared_ptr<DrawingArea>;

    void init(const Parent& parent, std::optional<Position> position, std::optional<Extent> size);

    Position currentPos() const { return position_; }
    Extent currentSize() const { return size_; }
    void setPos(Position position) { position_ = position; }

    /// Adds what the user sees of this control.
    virtual void appearIn(Dialog::View& view) = 0;
    /// Lets go of all that could lead back to the window.
    virtual void release() noexcept {}

    bool tabStop = true;
    Value helpLink;  ///< the number of a help page, or the help text itself

private:
    Position position_;
    Extent size_;
};

/// A control with items, of which the user marks one. Items count from 1.
class ListControl : public Control {
public:
    /// False when there is no such item.
    virtual bool mark(int item) = 0;
    /// Enter or a double click on the marked item.
    virtual void select() {}
};

/// The owner of a window's controls.
class DrawingArea : public Object {
public:
    /// Makes a control here. The arguments are those of its `init` after the parent.
    template <std::derived_from<Control> T, class... Values>
    std::shared_ptr<T> add(Values&&... arguments) {
        auto control = std::make_shared<T>();
        control->init(std::static_pointer_cast<DrawingArea>(shared_from_this()), std::forward<Values>(arguments)...);
        return control;
    }

    /// In the order in which they were made.
    const std::vector<std::shared_ptr<Control>>& childList() const { return controls_; }

protected:
    void releaseControls() noexcept;

private:
    friend class Control;

    std::vector<std::shared_ptr<Control>> controls_;
};

/// Gives a control the keyboard.
void SETAPPFOCUS(Control& control);
bool hasFocus(const Control& control);

/// Lets pending window events run. Windows here act at once, so none is ever pending.
inline void STABLEEVENTS() {}

}  // namespace vostrel
