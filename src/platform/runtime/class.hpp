#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/runtime/call.hpp"
#include "platform/runtime/names.hpp"

namespace vostrel {

/// A class object: the members of a class and of its instances, and the class's variables.
///
/// Every class answers `initClass` and `new`, and every instance `init`. Unless the class says
/// otherwise, `initClass` and `init` only answer their receiver.
class Class final : public Object {
public:
    explicit Class(std::string name);

    std::string_view className() const override { return name_; }
    Value receive(std::string_view message, Arguments arguments) override;
    void assign(std::string_view variable, Value value) override;
    std::string describe() const override { return name_ + "()"; }

    /// The names of what the class object and its instances answer, sorted.
    std::vector<std::string> memberNames() const;
    /// The names of what can be assigned on an instance alone, sorted.
    std::vector<std::string> instanceVariableNames() const;

    /// The class's struct of variables, made on first use.
    template <class Variables>
    Variables& variables() {
        std::shared_ptr<void>& held = variables_[typeid(Variables)];
        if (!held)
            held = std::make_shared<Variables>();
        return *static_cast<Variables*>(held.get());
    }

    /// Destroys the variables while every other class is still there for their destructors.
    void dropVariables() { std::exchange(variables_, {}); }

private:
    friend class ClassBuilder;
    friend class Object;

    const Member* find(const Object& receiver, std::string_view name) const;
    Value dispatch(Object& receiver, std::string_view message, Arguments arguments) const;
    void store(Object& receiver, std::string_view variable, Value value) const;

    std::string name_;
    // Inherited members are copied in, so that a message is one lookup.
    NameMap<Member> classMembers_;
    NameMap<Member> instanceMembers_;
    Function construct_;
    Function otherwise_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> variables_;
};

}  // namespace vostrel
