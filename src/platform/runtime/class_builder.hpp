#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/runtime/binding.hpp"
#include "platform/runtime/class.hpp"

namespace vostrel {

/// Lists what a class shows to the host, a line for each member. What is not listed is hidden.
///
/// A member of a C++ class belongs to the instances; anything else belongs to the class object.
class ClassBuilder {
public:
    explicit ClassBuilder(Class& built) : class_(built) {}

    /// Takes over the members of a superclass. Comes first, so that the class's own can replace them.
    ClassBuilder& inherits(std::string_view superclass);

    /// Makes `new` construct a T from its arguments. It then sends `init` the same arguments.
    template <class T, class... Parameters>
    ClassBuilder& constructor() {
        class_.construct_ = bindFunction(
            +[](Parameters... arguments) { return std::make_shared<T>(std::forward<Parameters>(arguments)...); });
        return *this;
    }

    /// A method, or an access method: a message needs no parentheses.
    template <class Callable>
    ClassBuilder& method(std::string_view name, Callable callable) {
        return add(sideOf<Callable>, name, bindFunction(std::move(callable)));
    }

    /// A method that answers its receiver, whatever the function returns.
    template <class Callable>
    ClassBuilder& chained(std::string_view name, Callable callable) {
        return add(sideOf<Callable>, name, answeringReceiver(bindFunction(std::move(callable))));
    }

    /// An instance method that is not a C++ member. It may take a `Self<T>`.
    template <class Callable>
    ClassBuilder& instanceMethod(std::string_view name, Callable callable) {
        return add(Side::instance, name, bindFunction(std::move(callable)));
    }

    /// A data member, or a class variable that a function answers a reference to.
    template <class Place>
    ClassBuilder& variable(std::string_view name, Place place) {
        return add(sideOf<Place>, bindVariable(std::string(name), std::move(place)));
    }

    /// A variable that is read and assigned through two functions.
    template <class Getter, class Setter>
    ClassBuilder& property(std::string_view name, Getter getter, Setter setter) {
        return add(sideOf<Getter>,
                   {std::string(name), bindFunction(std::move(getter)), bindFunction(std::move(setter))});
    }

    /// A class method that every subclass must define.
    ClassBuilder& deferred(std::string_view name);

    /// Answers every message that has no member.
    ClassBuilder& otherwise(Function handler);

private:
    enum class Side { classObject, instance };

    template <class T>
    static constexpr Side sideOf = std::is_member_pointer_v<T> ? Side::instance : Side::classObject;

    static Function answeringReceiver(Function function);
    ClassBuilder& add(Side side, std::string_view name, Function function);
    ClassBuilder& add(Side side, Member member);

    Class& class_;
};

}  // namespace vostrel
