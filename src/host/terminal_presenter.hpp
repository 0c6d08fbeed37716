#pragma once

#include <optional>

#include "host/console.hpp"
#include "host/interrupt_watch.hpp"
#include "platform/morwal/presenter.hpp"

namespace vostrel::host {

/// Prints messages, questions and windows, and takes their answers from standard input.
/// It is the presenter for as long as it lives.
class TerminalPresenter final : public Presenter {
public:
    explicit TerminalPresenter(Console& console) : console_(console) {}

    void notice(const std::string& text) override;
    void failure(const std::string& text, const std::string& title) override;
    Answer ask(const Question& question) override;
    void trace(const std::string& text) override;
    void remark(const std::string& text) override;
    void hostMessage(const std::string& message, Arguments arguments) override;
    void serve(Dialog& window) override;
    void showActivity(const Activity* activity) noexcept override;

private:
    /// The next line that is not blank, without the blanks around it.
    std::optional<std::string> readReply(std::string_view prompt);
    Answer readAnswer();
    void print(const Dialog::View& view, const std::optional<Dialog::View>& before) const;
    void obey(const std::string& reply, Dialog& window) const;

    Console& console_;
    std::optional<InterruptWatch> interrupt_;
    ScopedValue<Presenter*> inUse_ = usePresenter(*this);
};

}  // namespace vostrel::host
