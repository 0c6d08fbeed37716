/*
 * Sends each trace one of two ways: into the `HeldTraces` that the current thread is under, or
 * else, when the switch is on, to the presenter. Errors and assertions only get a prefix and take
 * the same path. Texts held for a worker get out when `write` puts them through `trace` again on
 * the host's thread.
 */
#include "platform/tekra/diagnostics.hpp"

#include "platform/morwal/presenter.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/storage/dbf/write_journal.hpp"

namespace vostrel::Diagnostyka {
namespace {

// One per thread, so that holding a worker's traces leaves those of the others alone.
thread_local HeldTraces* holder = nullptr;

const Module exports([](Module& m) {
    m.defineClass("Diagnostyka", [](ClassBuilder& c) {
        c.variable("wlaczona", wlaczona);
        c.method("trace", trace);
        c.method("raportujBlad", [](const std::string& error) { raportujBlad(RuntimeError(error)); });
        c.method("assert", assertFailed);
    });
});

/// What a group of writes that this process could not undo whole leaves is traced.
const bool undoNotesTraced = (
    dbf::undoNotes() = [](const std::string& text) { trace(text); }, true);

}  // namespace

bool& wlaczona() {
    struct Switch {
        bool on = false;
    };
    return Runtime::state<Switch>().on;
}

void trace(const std::string& text) {
    // Asked before the switch, which only the host's thread may touch. Held texts are therefore
    // kept even while diagnostics are off, and the switch decides when they are written.
    if (holder != nullptr) {
        const std::scoped_lock lock(holder->mutex_);
        holder->texts_.push_back(text);
    } else if (wlaczona()) {
        presenter().trace(text);
    }
}

void raportujBlad(const std::exception& error) {
    trace(std::string("Błąd: ") + error.what());
}

void assertFailed(const std::optional<std::string>& text) {
    trace(text ? "Asercja: " + *text : "Asercja");
}

ScopedValue<HeldTraces*> HeldTraces::holdThisThread() {
    return {holder, this};
}

void HeldTraces::write() {
    std::unique_lock lock(mutex_);
    const auto texts = std::exchange(texts_, {});
    // `trace` runs without the mutex, so a worker can go on adding texts while these are written.
    lock.unlock();
    for (const std::string& text : texts)
        trace(text);
}

}  // namespace vostrel::Diagnostyka
