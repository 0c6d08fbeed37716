/*
 * Carries messages and assignments from an object to the class object found by its class name,
 * which looks the member up in its tables and calls it. A class object is a receiver too, so the
 * same lookup serves both classes and instances. Creating an instance is the message `new`: it
 * constructs the object, then sends it `init`.
 */
#include "platform/runtime/class.hpp"

#include <algorithm>

#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

/// An instance of a class that has no C++ type of its own.
class PlainInstance final : public Object {
public:
    explicit PlainInstance(std::string_view className) : className_(className) {}

    std::string_view className() const override { return className_; }

private:
    std::string className_;
};

// The default `init` and `initClass`, so `new` can send `init` even to a class that defines none.
// The receiver must be owned by a shared pointer.
Value answerReceiver(const Call& call) {
    return call.receiver->shared_from_this();
}

}  // namespace

Value Object::receive(std::string_view message, Arguments arguments) {
    return classObject(className()).dispatch(*this, message, arguments);
}

void Object::assign(std::string_view variable, Value value) {
    classObject(className()).store(*this, variable, std::move(value));
}

std::string Object::describe() const {
    return '<' + std::string(className()) + '>';
}

Class::Class(std::string name)
    : name_(std::move(name)),
      classMembers_{{"initClass", {"initClass", answerReceiver, {}}}},
      instanceMembers_{{"init", {"init", answerReceiver, {}}}},
      construct_([](const Call& call) { return std::make_shared<PlainInstance>(call.receiver->className()); }) {}

Value Class::receive(std::string_view message, Arguments arguments) {
    // A class that publishes its own `new` replaces the construction below.
    if (!sameName(message, "new") || find(*this, message) != nullptr)
        return dispatch(*this, message, arguments);
    Value instance = construct_({this, "new", arguments});
    // `init` gets the same arguments as `new`, and its answer is ignored: the caller receives the
    // instance.
    instance.object()->receive("init", arguments);
    return instance;
}

void Class::assign(std::string_view variable, Value value) {
    store(*this, variable, std::move(value));
}

std::vector<std::string> Class::memberNames() const {
    std::vector<std::string> names;
    for (const auto& [key, member] : classMembers_)
        names.push_back(member.name);
    for (const auto& [key, member] : instanceMembers_)
        if (!classMembers_.contains(key))
            names.push_back(member.name);
    std::ranges::sort(names, [](std::string_view a, std::string_view b) {
        return std::ranges::lexicographical_compare(a, b, {}, foldCase, foldCase);
    });
    return names;
}

std::vector<std::string> Class::instanceVariableNames() const {
    std::vector<std::string> names;
    // Only variables have `assign`, so methods are passed over.
    for (const auto& [key, member] : instanceMembers_)
        if (member.assign)
            names.push_back(member.name);
    std::ranges::sort(names);
    return names;
}

const Member* Class::find(const Object& receiver, std::string_view name) const {
    // An instance sees its own members first and then the class's. The class object as receiver
    // skips the instance table.
    if (&receiver != this)
        if (const auto found = instanceMembers_.find(name); found != instanceMembers_.end())
            return &found->second;
    const auto found = classMembers_.find(name);
    return found != classMembers_.end() ? &found->second : nullptr;
}

Value Class::dispatch(Object& receiver, std::string_view message, Arguments arguments) const {
    // A method may drop the last reference to its own receiver, as a window's `destroy` does.
    const auto alive = receiver.weak_from_this().lock();
    if (const Member* member = find(receiver, message))
        return member->invoke(&receiver, arguments);
    const Call call{&receiver, message, arguments};
    if (!otherwise_)
        call.fail(instanceMembers_.contains(message) ? "only an instance answers this" : "unknown message");
    return otherwise_(call);
}

void Class::store(Object& receiver, std::string_view variable, Value value) const {
    const Member* member = find(receiver, variable);
    // The value travels as the single argument; the span points at this parameter, which lives
    // until the assignment is done.
    const Call call{&receiver, variable, {&value, 1}};
    // A method is refused like an unknown name, so it cannot be overwritten by assignment.
    if (member == nullptr || !member->assign)
        call.fail("no such variable to assign");
    member->assign(call);
}

}  // namespace vostrel
