#pragma once

#include <csignal>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/runtime/signal.hpp"

namespace vostrel::host {

/// While it lives, Ctrl-C sets a signal and does not end the program. A process has one at a time.
class InterruptWatch {
public:
    explicit InterruptWatch(std::shared_ptr<Signal> target);
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;
    ~InterruptWatch();

    void aimAt(std::shared_ptr<Signal> target);

private:
    void passOn(const std::stop_token& stop);

    std::mutex mutex_;
    std::shared_ptr<Signal> target_;
    struct sigaction previous_ {};
    std::jthread thread_;
};

}  // namespace vostrel::host
