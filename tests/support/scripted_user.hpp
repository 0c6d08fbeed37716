#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "platform/tekra/windows/modal_window.hpp"

namespace vostrel {

/// The user of a test, and the presenter for as long as it lives. It does what was queued, then answers no
/// and closes windows, and keeps all that it was shown. A test fails when something queued is left over.
///
/// A modal window is served at once; for the others the test calls `serveShownWindows()`, as a host does.
class ScriptedUser final : public Presenter {
public:
    static constexpr Answer yes{true, false};
    static constexpr Answer no{false, false};
    static constexpr Answer alwaysYes{true, true};
    static constexpr Answer alwaysNo{false, true};

    /// The number of an item to mark, the caption of a button to press, or anything else to do in a window.
    using Step = std::variant<int, std::string, std::function<void(Dialog&)>>;

    ~ScriptedUser() override;

    /// Queues the answers to the next questions.
    void willAnswer(std::initializer_list<Answer> answers);
    /// Queues what to do in the next window that is served: `willDo({2, "OK"})`, `willDo({2, &Dialog::select})`.
    void willDo(std::vector<Step> steps);

    std::vector<std::string> notices;
    std::vector<std::string> failures;
    std::vector<std::string> failureTitles;
    std::vector<std::string> questions;
    std::vector<std::string> checkBoxes;  ///< of the questions that had one
    std::vector<std::string> traces;
    std::vector<std::string> hostMessages;          ///< "PortalApi:usunDokument"
    std::vector<Value> hostArguments;               ///< an array for each of the messages
    std::vector<Dialog::View> windows;              ///< each as it was when it was served
    std::vector<std::vector<std::string>> layouts;  ///< of the same windows, by `layoutOf`
    std::vector<Activity> activities;               ///< every state of the wait and progress windows
    bool busy = false;                              ///< whether one of those is up

    /// Runs at each state of a wait or progress window, as to press its cancel button.
    std::function<void(const Activity&)> onActivity;

private:
    void notice(const std::string& text) override { notices.push_back(text); }
    void failure(const std::string& text, const std::string& title) override;
    Answer ask(const Question& question) override;
    void trace(const std::string& text) override { traces.push_back(text); }
    void hostMessage(const std::string& message, Arguments arguments) override;
    void serve(Dialog& window) override;
    void showActivity(const Activity* activity) noexcept override;

    std::deque<Answer> answers_;
    std::deque<std::vector<Step>> visits_;
    ScopedValue<Presenter*> inUse_ = usePresenter(*this);
};

}  // namespace vostrel
