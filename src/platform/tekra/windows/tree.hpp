#pragma once

#include "platform/tekra/windows/action.hpp"
#include "platform/tekra/windows/control.hpp"

namespace vostrel {

class PoleRozgalezioneItem final : public Object {
public:
    explicit PoleRozgalezioneItem(std::string text, Value data = {})
        : caption(std::move(text)), xDane(std::move(data)) {}
    /// As the host makes it, with two pictures that are not shown.
    PoleRozgalezioneItem(std::string text, const Value& /*picture*/, const Value& /*markedPicture*/, Value data)
        : PoleRozgalezioneItem(std::move(text), std::move(data)) {}

    std::string_view className() const override { return "PoleRozgalezioneItem"; }

    std::string caption;
    Value xDane;  ///< what the item stands for
};

/// A tree, whose items count from top to bottom.
class PoleRozgalezione final : public ListControl {
public:
    using Item = std::shared_ptr<PoleRozgalezioneItem>;

    std::string_view className() const override { return "PoleRozgalezione"; }

    /// Adds an item as the last one under `parent`, or at the root when that is null, and answers it.
    Item addItem(const Item& parent, PoleRozgalezioneItem& item);
    Item add(const Item& parent, std::string caption, Value data = {});
    void clear() noexcept;

    /// The marked item; null without one.
    Item getData() const { return marked_; }
    void SelectFirstItem() { mark(1); }

    bool mark(int item) override;
    void select() override;
    void appearIn(Dialog::View& view) override;
    void release() noexcept override;

    Action bOnMarked;
    Action bOnSelected;
    bool lAutoRozwin = false;

private:
    struct Line {
        Item item;
        int depth;
    };

    std::vector<Line> lines_;
    Item marked_;
};

}  // namespace vostrel
