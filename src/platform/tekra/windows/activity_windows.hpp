#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/morwal/presenter.hpp"

// Windows that say that the program is at work. Each is a guard: it is up from its construction to its
// destruction, or to `destroy`. One that goes to the host is made with `std::make_shared`.
namespace vostrel {

class ActivityWindow : public Object {
public:
    ActivityWindow(const ActivityWindow&) = delete;
    ActivityWindow& operator=(const ActivityWindow&) = delete;
    ~ActivityWindow() override { destroy(); }

    void destroy() noexcept;

protected:
    explicit ActivityWindow(Activity activity);

    void showChange() const;

    Activity activity_;
};

/// A wait window.
class OknoOczekiwania final : public ActivityWindow {
public:
    /// With a signal it has a cancel button, which sets the signal.
    explicit OknoOczekiwania(const std::optional<std::string>& text = {}, std::shared_ptr<Signal> cancel = {});
    /// As the host makes it.
    OknoOczekiwania(const std::optional<std::string>& text, const Value& /*unused*/, const Value& /*unused*/,
                    std::shared_ptr<Signal> cancel)
        : OknoOczekiwania(text, std::move(cancel)) {}

    std::string_view className() const override { return "OknoOczekiwania"; }

    void ustawOpis(std::string text);
    void ustawAnuluj(std::shared_ptr<Signal> cancel);
};

/// A progress window.
class OknoPostepu final : public ActivityWindow {
public:
    OknoPostepu(int steps, std::string text) : ActivityWindow({std::move(text), steps}) {}

    std::string_view className() const override { return "OknoPostepu"; }

    /// One more step is done.
    void zrob();
};

}  // namespace vostrel
