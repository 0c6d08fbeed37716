/*
 * Guards a flag with a mutex, wakes the waiting threads when it is set, and exports both
 * operations as the class "Signal".
 */
#include "platform/runtime/signal.hpp"

#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

bool waitHundredths(Self<Signal> signal, int hundredths) {
    return signal->wait(std::chrono::duration<int, std::centi>(hundredths));
}

const Module exports([](Module& m) {
    m.defineClass("Signal", [](ClassBuilder& c) {
        c.constructor<Signal>();
        c.chained("signal", &Signal::set);
        c.instanceMethod("wait", waitHundredths);
    });
});

}  // namespace

void Signal::set() {
    const std::scoped_lock lock(mutex_);
    set_ = true;
    changed_.notify_all();
}

bool Signal::wait(std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    // The flag is tested before waiting and after each wake-up, so an earlier set is not missed
    // and a spurious wake-up does not end the wait.
    return changed_.wait_for(lock, limit, [this] { return set_; });
}

}  // namespace vostrel
