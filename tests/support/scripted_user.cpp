/*
 * Plays the user by taking answers and window steps from two queues, and records what it is shown
 * in public lists. Each question takes one answer and each served window one list of steps; the
 * destructor fails the test if either queue still holds something.
 */
#include "support/scripted_user.hpp"

#include <gtest/gtest.h>

#include "support/window_layout.hpp"

namespace vostrel {
namespace {

template <class T>
T takeNext(std::deque<T>& queue) {
    // An empty queue gives a default value; for a window that is an empty list, so no step is done
    // in it.
    if (queue.empty())
        return {};
    T next = std::move(queue.front());
    queue.pop_front();
    return next;
}

void perform(int item, Dialog& window) {
    // A failed expectation does not end the visit: the steps after it are still tried.
    EXPECT_TRUE(window.mark(item)) << "no item " << item;
}

void perform(const std::string& caption, Dialog& window) {
    EXPECT_TRUE(window.press(caption)) << "no button " << caption;
}

void perform(const std::function<void(Dialog&)>& action, Dialog& window) {
    action(window);
}

}  // namespace

ScriptedUser::~ScriptedUser() {
    EXPECT_TRUE(answers_.empty()) << "a question that the user expected was not asked";
    EXPECT_TRUE(visits_.empty()) << "a window that the user expected was not served";
}

void ScriptedUser::willAnswer(std::initializer_list<Answer> answers) {
    answers_.insert(answers_.end(), answers);
}

void ScriptedUser::willDo(std::vector<Step> steps) {
    visits_.push_back(std::move(steps));
}

void ScriptedUser::failure(const std::string& text, const std::string& title) {
    failures.push_back(text);
    failureTitles.push_back(title);
}

Answer ScriptedUser::ask(const Question& question) {
    questions.push_back(question.text);
    // Only questions with a check box add to this list, so its indexes need not match those of
    // `questions`.
    if (!question.checkBox.empty())
        checkBoxes.push_back(question.checkBox);
    return takeNext(answers_);
}

void ScriptedUser::hostMessage(const std::string& message, Arguments arguments) {
    hostMessages.push_back(message);
    hostArguments.emplace_back(Array(std::vector(arguments.begin(), arguments.end())));
}

void ScriptedUser::serve(Dialog& window) {
    // The view and layout are taken before any step can change the window.
    windows.push_back(window.view());
    // The cast to a reference throws `std::bad_cast` for a dialog that is no `OknoModalne`.
    layouts.push_back(layoutOf(dynamic_cast<const OknoModalne&>(window)));
    // The visit leaves the queue before its steps run, so a window that one of them opens gets the
    // next visit. `std::visit` picks the `perform` for the kind of step.
    for (const Step& step : takeNext(visits_))
        std::visit([&](const auto& action) { perform(action, window); }, step);
}

void ScriptedUser::showActivity(const Activity* activity) noexcept {
    busy = activity != nullptr;
    if (!busy)
        return;
    // The state is recorded before the callback runs, so `onActivity` already finds it in
    // `activities`. The callback must not throw, since this function is `noexcept`.
    activities.push_back(*activity);
    if (onActivity)
        onActivity(*activity);
}

}  // namespace vostrel
