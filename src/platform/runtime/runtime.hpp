#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/runtime/class.hpp"

namespace vostrel {

/// Owns everything that changes while a host runs: class objects with their variables, and the state of
/// the platform. The host keeps one alive; a process has one at a time, and a new one starts clean.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// The one T of the living runtime, made on first use. For the platform's own state, on the host's
    /// thread; each T is reached through one function in the source file that owns it.
    template <class T>
    static T& state() {
        static const std::size_t slot = newSlot();
        return *static_cast<T*>(stateAt(slot, [] { return std::shared_ptr<void>(std::make_shared<T>()); }));
    }

    /// Drops a class object, if there is one, because its definition comes or goes.
    static void forgetClass(std::string_view name);

private:
    friend Class& classObject(std::string_view name);

    static Runtime& current();
    static std::size_t newSlot();
    static void* stateAt(std::size_t slot, std::shared_ptr<void> (*make)());

    std::recursive_mutex classLock_;
    NameMap<std::shared_ptr<Class>> classes_;
    std::vector<std::shared_ptr<void>> states_;
    std::vector<std::size_t> slotsByAge_;
};

/// The class object of a name. The first call creates it, under the class lock, and sends it `initClass`.
Class& classObject(std::string_view name);

/// Calls a published function by its name.
Value callFunction(std::string_view name, Arguments arguments);

}  // namespace vostrel
