#pragma once

#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/scope_exit.hpp"

/// Traces for whoever looks after the program. Nothing is written while diagnostics are off, so a caller
/// need not ask first.
namespace vostrel::Diagnostyka {

/// The switch; off at the start. For the host's thread only.
bool& wlaczona();

/// A thread other than the host's may trace while it is under `HeldTraces::holdThisThread`.
void trace(const std::string& text);
/// Traces an error that was caught and goes no further.
void raportujBlad(const std::exception& error);
/// The host's `assert`: traces a state that should not occur.
void assertFailed(const std::optional<std::string>& text = {});

/// Keeps a worker thread's traces for the host's thread to write. Those of a worker that nobody waits for
/// any more go with it.
class HeldTraces {
public:
    /// On the worker: its traces come here for as long as the answer lives.
    ScopedValue<HeldTraces*> holdThisThread();
    /// On the host's thread: traces what has come so far.
    void write();

private:
    friend void trace(const std::string& text);

    std::mutex mutex_;
    std::vector<std::string> texts_;
};

}  // namespace vostrel::Diagnostyka
