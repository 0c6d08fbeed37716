#include "platform/tekra/windows/tree.hpp"

#include <algorithm>

#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) {
    m.defineClass("PoleRozgalezioneItem", [](ClassBuilder& c) {
        c.constructor<PoleRozgalezioneItem, std::string, const Value&, const Value&, Value>();
        c.variable("caption", &PoleRozgalezioneItem::caption);
        c.variable("xDane", &PoleRozgalezioneItem::xDane);
    });
    m.defineClass("PoleRozgalezione", [](ClassBuilder& c) {
        c.inherits("Kontrolka").constructor<PoleRozgalezione>();
        c.method("addItem", &PoleRozgalezione::addItem);
        c.chained("clear", &PoleRozgalezione::clear);
        c.method("getData", &PoleRozgalezione::getData);
        c.chained("SelectFirstItem", &PoleRozgalezione::SelectFirstItem);
        c.variable("bOnMarked", &PoleRozgalezione::bOnMarked);
        c.variable("bOnSelected", &PoleRozgalezione::bOnSelected);
        c.variable("lAutoRozwin", &PoleRozgalezione::lAutoRozwin);
    });
});

}  // namespace

PoleRozgalezione::Item PoleRozgalezione::addItem(const Item& parent, PoleRozgalezioneItem& item) {
    Line line{std::static_pointer_cast<PoleRozgalezioneItem>(item.shared_from_this()), 0};
    auto place = lines_.end();
    if (parent) {
        const auto above = std::ranges::find(lines_, parent, &Line::item);
        if (above == lines_.end())
            throw RuntimeError("PoleRozgalezione:addItem: the parent is not in this tree");
        line.depth = above->depth + 1;
        place = std::find_if(above + 1, lines_.end(), [&](const Line& other) { return other.depth < line.depth; });
    }
    return lines_.insert(place, line)->item;
}

PoleRozgalezione::Item PoleRozgalezione::add(const Item& parent, std::string caption, Value data) {
    return addItem(parent, *std::make_shared<PoleRozgalezioneItem>(std::move(caption), std::move(data)));
}

void PoleRozgalezione::clear() noexcept {
    lines_.clear();
    marked_.reset();
}

bool PoleRozgalezione::mark(int item) {
    if (item < 1 || item > std::ssize(lines_))
        return false;
    marked_ = lines_[static_cast<std::size_t>(item - 1)].item;
    bOnMarked();
    return true;
}

void PoleRozgalezione::select() {
    if (marked_)
        bOnSelected();
}

void PoleRozgalezione::appearIn(Dialog::View& view) {
    for (const Line& line : lines_) {
        view.items.push_back({line.item->caption, line.depth});
        if (line.item == marked_)
            view.marked = static_cast<int>(view.items.size());
    }
}

void PoleRozgalezione::release() noexcept {
    bOnMarked = {};
    bOnSelected = {};
    clear();
}

}  // namespace vostrel
