#include "platform/runtime/runtime.hpp"

#include <stdexcept>

#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

Runtime* living = nullptr;

}  // namespace

Runtime::Runtime() {
    if (living != nullptr)
        throw std::logic_error("a process has one runtime at a time");
    living = this;
}

Runtime::~Runtime() {
    // Class variables go first, since they may hold queries and windows; then the states, the youngest first.
    for (const auto& [name, object] : NameMap<std::shared_ptr<Class>>(classes_))
        object->dropVariables();
    while (!slotsByAge_.empty()) {
        const std::size_t slot = slotsByAge_.back();
        slotsByAge_.pop_back();
        const auto dying = std::move(states_[slot]);
    }
    classes_.clear();
    living = nullptr;
}

void Runtime::forgetClass(std::string_view name) {
    if (living == nullptr)
        return;
    const std::scoped_lock lock(living->classLock_);
    if (const auto found = living->classes_.find(name); found != living->classes_.end()) {
        const auto forgotten = found->second;
        forgotten->dropVariables();
        living->classes_.erase(std::string(name));
    }
}

Runtime& Runtime::current() {
    if (living == nullptr)
        throw std::logic_error("the host has made no runtime");
    return *living;
}

std::size_t Runtime::newSlot() {
    static std::size_t count = 0;
    return count++;
}

void* Runtime::stateAt(std::size_t slot, std::shared_ptr<void> (*make)()) {
    Runtime& runtime = current();
    if (slot >= runtime.states_.size())
        runtime.states_.resize(slot + 1);
    if (!runtime.states_[slot]) {
        auto made = make();  // may itself ask for other states
        runtime.states_[slot] = std::move(made);
        runtime.slotsByAge_.push_back(slot);
    }
    return runtime.states_[slot].get();
}

Class& classObject(std::string_view name) {
    Runtime& runtime = Runtime::current();
    const std::scoped_lock lock(runtime.classLock_);
    if (const auto found = runtime.classes_.find(name); found != runtime.classes_.end())
        return *found->second;

    const Module::Export* entry = Module::findFunction(name);
    if (entry == nullptr || !entry->definition)
        throw RuntimeError("unknown class " + std::string(name));
    const auto created = std::make_shared<Class>(entry->name);
    ClassBuilder builder(*created);
    entry->definition(builder);

    // A definition may ask for a class whose own start asks for this one, which is then made and started inside
    // it: that one stands, and this copy goes with the call.
    const auto [registered, inserted] = runtime.classes_.emplace(entry->name, created);
    if (!inserted)
        return *registered->second;

    // Registered before `initClass`, which may ask for its own class; a class whose `initClass` fails is made anew.
    try {
        created->send("initClass");
    } catch (...) {
        runtime.classes_.erase(entry->name);
        throw;
    }
    // What the caller gets must outlive the call, so it is the class that stands under the name now.
    if (const auto found = runtime.classes_.find(name); found != runtime.classes_.end())
        return *found->second;
    throw RuntimeError("class " + entry->name + " was removed while it started");
}

Value callFunction(std::string_view name, Arguments arguments) {
    const Module::Export* entry = Module::findFunction(name);
    if (entry == nullptr)
        throw RuntimeError("unknown function " + std::string(name));
    return entry->invoke(nullptr, arguments);
}

}  // namespace vostrel
