#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/runtime/object.hpp"

namespace vostrel {

/// Tells one thread that something happened on another. Once set, it stays set.
class Signal final : public Object {
public:
    std::string_view className() const override { return "Signal"; }

    void set();
    /// Whether the signal is set, at the latest when the time is up.
    bool wait(std::chrono::milliseconds limit) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool set_ = false;
};

}  // namespace vostrel
