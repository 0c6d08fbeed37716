#pragma once

#include "platform/tekra/windows/control.hpp"

namespace vostrel {

/// A label.
class Napis final : public Control {
public:
    std::string_view className() const override { return "Napis"; }

    void init(const Parent& parent, Position position, std::string text);
    const std::string& caption() const { return text_; }

    void appearIn(Dialog::View& view) override { view.labels.push_back(text_); }

private:
    std::string text_;
};

}  // namespace vostrel
