#pragma once

#include "platform/tekra/windows/action.hpp"
#include "platform/tekra/windows/control.hpp"

namespace vostrel {

/// Numbers in the application's icon set.
enum class Ikona { brak = 0, lista = 8, ok = 9, usun = 12, anuluj = 24 };

/// A button with an icon and a caption.
class PrzyciskZIkona : public Control {
public:
    std::string_view className() const override { return "PrzyciskZIkona"; }

    void init(const Parent& parent, std::optional<Position> position, Extent size, std::string caption,
              std::optional<Ikona> icon);

    const std::string& caption() const { return caption_; }
    Ikona ikona() const { return icon_; }
    /// What the user calls the button: its caption, or "#8" for one that has only the icon 8.
    std::string name() const;

    /// Left out means true.
    void enable(std::optional<bool> enabled = {}) { enabled_ = enabled.value_or(true); }
    bool isEnabled() const { return enabled_; }

    /// The code of the key that presses the button; 0 without one.
    void ustawSkrotKlawiszowy(int keyCode) { shortcut_ = keyCode; }
    int skrotKlawiszowy() const { return shortcut_; }

    void appearIn(Dialog::View& view) override;
    void release() noexcept override { activate = {}; }

    Action activate;

private:
    std::string caption_;
    Ikona icon_ = Ikona::brak;
    bool enabled_ = true;
    int shortcut_ = 0;
};

/// A button that shows only its icon.
class PrzyciskGraficzny final : public PrzyciskZIkona {
public:
    std::string_view className() const override { return "PrzyciskGraficzny"; }

    void init(const Parent& parent, Position position, Extent size, Ikona icon) {
        PrzyciskZIkona::init(parent, position, size, "", icon);
    }
};

}  // namespace vostrel
