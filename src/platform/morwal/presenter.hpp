#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/scope_exit.hpp"
#include "platform/runtime/signal.hpp"

namespace vostrel {

struct Question {
    std::string text;
    std::string checkBox;  ///< its caption; empty when the question has none
};

struct Answer {
    bool yes = false;
    bool ticked = false;
};

/// What a wait window or a progress window says.
struct Activity {
    std::string text;
    int steps = 0;  ///< 0 when the end cannot be told
    int done = 0;
    std::shared_ptr<Signal> cancel;  ///< set by the cancel button; null without one
};

/// A window as its user sees and works it.
class Dialog {
public:
    struct Item {
        Value shown;    ///< a text, or an array with the texts of a row's cells
        int depth = 0;  ///< in a tree

        bool operator==(const Item&) const = default;
    };

    struct View {
        std::string title;
        std::vector<std::string> labels;
        std::vector<std::string> headings;  ///< of the list's columns
        std::vector<Item> items;
        int marked = 0;  ///< counted from 1; 0 when no item is
        std::vector<std::string> buttons;
        std::vector<std::string> pictures;  ///< buttons without a caption, called by their icon: "#8"
        std::vector<std::string> disabled;  ///< those of both that cannot be pressed now

        bool operator==(const View&) const = default;
    };

    virtual ~Dialog() = default;

    virtual bool isOpen() const = 0;
    virtual View view() const = 0;

    /// Each is false when there is no such item or enabled button. Items count from 1; captions ignore letter case.
    virtual bool mark(int item) = 0;
    virtual bool press(std::string_view caption) = 0;
    /// As by Enter or a double click on the marked item.
    virtual void select() = 0;
    /// As by the button in the window's frame.
    virtual void close() = 0;
};

/// The one way to the user, for the host's thread only. As it stands, it is the user who is not there:
/// it shows nothing, answers no and closes every window.
class Presenter {
public:
    virtual ~Presenter() = default;

    virtual void notice(const std::string& /*text*/) {}
    virtual void failure(const std::string& /*text*/, const std::string& /*title*/) {}
    virtual Answer ask(const Question& /*question*/) { return {}; }
    virtual void trace(const std::string& /*text*/) {}
    /// Something wrong with what the program was given to work on, which fails nothing: beside the output.
    virtual void remark(const std::string& /*text*/) {}
    /// One of the application's own classes got a message, such as "PortalApi:usunDokument".
    virtual void hostMessage(const std::string& /*message*/, Arguments /*arguments*/) {}

    /// Lets the user work a window. Whatever is still open on return is closed for them.
    virtual void serve(Dialog& /*window*/) {}
    /// The newest wait or progress window has come or changed; null when the last one has gone.
    virtual void showActivity(const Activity* /*activity*/) noexcept {}
};

Presenter& presenter();

/// Makes `chosen` the presenter for as long as the answer lives.
ScopedValue<Presenter*> usePresenter(Presenter& chosen);

}  // namespace vostrel
