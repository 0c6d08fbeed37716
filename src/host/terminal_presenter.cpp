/*
 * Shows messages, questions and windows through the console and reads the replies line by line.
 * Most calls hand the console the same matter twice, as named fields and as text to read.
 * Questions and windows share `readReply`, whose empty result at the end of input stops both of
 * their loops. A window is served in turns: its view is printed, one reply is read and obeyed, and
 * the next view is compared with the last.
 */
#include "host/terminal_presenter.hpp"

#include <algorithm>
#include <charconv>

#include "host/window_text.hpp"
#include "platform/runtime/conversion.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel::host {
namespace {

// The pair is replaced first; otherwise "a\r\nb" would get two line ends instead of one.
std::string withPlainLineEnds(std::string_view text) {
    return replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n");
}

// "T!" gives yes with the box ticked and "n" gives no without it. A lone "!" leaves no letter and
// is refused.
std::optional<Answer> answerOf(std::string_view reply) {
    const bool ticked = reply.ends_with('!');
    const std::string letter = lower(reply.substr(0, reply.size() - (ticked ? 1 : 0)));
    if (letter != "t" && letter != "n")
        return std::nullopt;
    return Answer{letter == "t", ticked};
}

/// 0 for a reply that is no number of an item.
int itemNumberOf(const std::string& reply) {
    int number = 0;
    // `from_chars` leaves the number untouched on overflow, so digits too large for an int also
    // give 0.
    if (isDigits(reply))
        std::from_chars(reply.data(), reply.data() + reply.size(), number);
    return number;
}

}  // namespace

void TerminalPresenter::notice(const std::string& text) {
    console_.event({{"notice", text}}, withPlainLineEnds(text));
}

void TerminalPresenter::failure(const std::string& text, const std::string& title) {
    console_.event({{"failure", text}}, (title.empty() ? "Niepowodzenie" : title) + ": " + withPlainLineEnds(text));
}

Answer TerminalPresenter::ask(const Question& question) {
    console_.tellPerson(withPlainLineEnds(question.text) +
                        (question.checkBox.empty() ? " [t/n]" : " [t/n; t!/n!: " + question.checkBox + ']'));
    const Answer answer = readAnswer();
    // The event waits for the reply, so that question and answer go out together. Its text is
    // empty because the question was already shown.
    console_.event({{"question", question.text}, {"answer", answer.yes}}, {});
    return answer;
}

void TerminalPresenter::trace(const std::string& text) {
    console_.event({{"trace", text}}, "trace: " + withPlainLineEnds(text));
}

void TerminalPresenter::remark(const std::string& text) {
    console_.remark(text);
}

void TerminalPresenter::hostMessage(const std::string& message, Arguments arguments) {
    std::vector<std::string> written;
    std::ranges::transform(arguments, std::back_inserter(written), literal);
    console_.event({{"host", message}, {"args", toValue(arguments)}},
                   "host: " + message + '(' + join(written, ", ") + ')');
}

void TerminalPresenter::serve(Dialog& window) {
    std::optional<Dialog::View> before;
    while (window.isOpen()) {
        Dialog::View view = window.view();
        print(view, before);
        before = std::move(view);
        // At the end of input the window is left open, with nothing pressed in the person's place.
        const auto reply = readReply("number or button> ");
        if (!reply)
            return;
        obey(*reply, window);
    }
}

void TerminalPresenter::showActivity(const Activity* activity) noexcept {
    // The watch exists only while the activity can be cancelled. When one activity follows
    // another, the existing watch is aimed at the new target instead of being made again.
    if (activity == nullptr || !activity->cancel)
        interrupt_.reset();
    else if (interrupt_)
        interrupt_->aimAt(activity->cancel);
    else
        interrupt_.emplace(activity->cancel);
    console_.showStatus(activity == nullptr ? "" : activityText(*activity));
}

std::optional<std::string> TerminalPresenter::readReply(std::string_view prompt) {
    while (const auto line = console_.readLine(prompt))
        if (!isBlank(*line))
            return trim(*line);
    return std::nullopt;
}

Answer TerminalPresenter::readAnswer() {
    while (const auto reply = readReply("t/n> ")) {
        if (const auto answer = answerOf(*reply))
            return *answer;
        console_.warn("answer t or n, not " + *reply);
    }
    // The end of input answers with a default `Answer`.
    return {};
}

// A person sees every change; a program is told only of those that its event shows.
void TerminalPresenter::print(const Dialog::View& view, const std::optional<Dialog::View>& before) const {
    if (view != before)
        console_.tellPerson(windowText(view));
    // The first view has nothing before it and is sent. Later, a change of the labels or the
    // marked item alone sends no event.
    if (before && view.items == before->items && view.buttons == before->buttons)
        return;
    Array items;
    for (const Dialog::Item& item : view.items)
        items.add(item.shown);
    console_.event({{"window", view.title}, {"items", items}, {"buttons", toValue(view.buttons)}}, {});
}

void TerminalPresenter::obey(const std::string& reply, Dialog& window) const {
    // A number is tried on the items first, so a button named "2" is pressed only if item 2 could
    // not be marked.
    if (!window.mark(itemNumberOf(reply)) && !window.press(reply))
        console_.warn("the window has no item or enabled button " + reply);
}

}  // namespace vostrel::host
