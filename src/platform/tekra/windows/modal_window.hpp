#pragma once

#include "platform/tekra/windows/action.hpp"
#include "platform/tekra/windows/control.hpp"

namespace vostrel {

/// A window with labels, buttons and at most one list. It has no frame, so it is its own drawing area.
///
/// From `create` to `destroy` the runtime keeps it alive. `destroy` drops its controls and their actions,
/// so an action may hold the window and any of its controls.
class OknoModalne : public DrawingArea, public Dialog {
public:
    enum class Status { initialised, created, destroyed };

    /// A window that is created and not yet shown.
    static std::shared_ptr<OknoModalne> make(Extent size, std::string title);

    std::string_view className() const override { return "OknoModalne"; }

    void init(Extent size, std::string title);
    void create();
    Status status() const { return status_; }

    OknoModalne& drawingArea() { return *this; }
    Extent currentSize() const { return size_; }
    Extent drawingareaCurrentSize() const { return size_; }
    /// Gives the window a size, in the middle of the screen.
    void centruj(Extent size) { size_ = size; }

    /// Returns at once. The user gets to the window in `serveShownWindows`.
    void show();
    /// Returns when the window is destroyed.
    void showModal();
    void destroy() noexcept;

    bool isOpen() const override { return status_ == Status::created; }
    View view() const override;
    bool mark(int item) override;
    bool press(std::string_view caption) override;
    void select() override;
    void close() override;

    Extent minSize;
    Action onClose;  ///< the host's `close`: takes the place of `destroy` when the user closes the window

private:
    friend struct OpenWindows;

    std::shared_ptr<ListControl> list() const;
    void release() noexcept;

    Extent size_;
    std::string title_;
    Status status_ = Status::initialised;
    bool shown_ = false;
};

/// The host's event loop: lets the user work the shown windows, the newest first, until none is left.
void serveShownWindows();
/// For after an error, which may have left them half made.
void destroyShownWindows() noexcept;

}  // namespace vostrel
