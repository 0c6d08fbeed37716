#pragma once

#include <array>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/runtime/call.hpp"
#include "platform/runtime/conversion.hpp"

// Turns a typed C++ function into a Function, with every conversion deduced from its signature.
//
//     a parameter of type        takes
//     T, const T&                one argument (conversion.hpp); std::optional<T> may be left out
//     T&                         one argument by reference: what the function leaves in it goes back
//     an ArgumentStruct          as many arguments as it has members
//     T& of an Object class      one argument that is such an object
//     Self<T>                    no argument: the receiver
//     Arguments                  all the remaining arguments
//
// Arguments beyond the parameters are ignored.
namespace vostrel {

/// A struct that spans several arguments. It lists its members in their order:
///
///     static constexpr std::tuple asArguments{&Klucz::nRok, &Klucz::cSymbol};
template <class T>
concept ArgumentStruct = requires {
    T::asArguments;
};

/// The receiver of a message, for a function that is not its member.
template <class T>
struct Self {
    T& object;

    T* operator->() const { return &object; }
};

namespace detail {

template <class T>
T& receiverOf(const Call& call) {
    auto* object = dynamic_cast<T*>(call.receiver);
    if (object == nullptr)
        call.fail("the receiver is of another class");
    return *object;
}

template <class T>
T readArgument(const Call& call, std::size_t index) {
    try {
        return fromValue<T>(call.argument(index));
    } catch (const TypeMismatch& mismatch) {
        call.reject(index, mismatch);
    }
}

/// Holds what one parameter gets during a call. It reads from `next` on, and moves that past what it took.
template <class Declared, class T = std::remove_cvref_t<Declared>>
struct Parameter {
    Parameter(const Call& call, std::size_t& next) : index(next++), held(readArgument<T>(call, index)) {}

    Declared get() { return static_cast<Declared&&>(held); }

    void writeBack(const Call& call) const {
        if constexpr (std::same_as<Declared, T&>)
            if (index < call.arguments.size())
                call.arguments[index] = toValue(held);
    }

    std::size_t index;
    T held;
};

template <class Declared, ArgumentStruct T>
struct Parameter<Declared, T> {
    Parameter(const Call& call, std::size_t& next) {
        const auto read = [&]<class Field>(Field& field) { field = Parameter<Field>(call, next).get(); };
        std::apply([&](auto... members) { (read(held.*members), ...); }, T::asArguments);
    }

    Declared get() { return std::move(held); }

    T held{};
};

template <class Declared, std::derived_from<Object> T>
struct Parameter<Declared, T> {
    Parameter(const Call& call, std::size_t& next) : held(readArgument<std::shared_ptr<T>>(call, next)) {
        if (!held)
            call.reject(next, TypeMismatch("an object", "NIL"));
        ++next;
    }

    Declared get() { return *held; }

    std::shared_ptr<T> held;
};

template <class Declared, class T>
struct Parameter<Declared, Self<T>> {
    Parameter(const Call& call, std::size_t& /*next*/) : held{receiverOf<T>(call)} {}

    Declared get() { return held; }

    Self<T> held;
};

template <class Declared>
struct Parameter<Declared, Arguments> {
    Parameter(const Call& call, std::size_t& next)
        : held(call.arguments.subspan(std::min(next, call.arguments.size()))) {}

    Declared get() { return held; }

    Arguments held;
};

/// Reads one parameter at each level, so that they are read in order and live until the call returns.
template <class... Declared>
struct Parameters {
    template <class Callable, class... Ready>
    static Value invoke(const Call& /*call*/, std::size_t /*next*/, Callable& callable, Ready&&... ready) {
        if constexpr (std::is_void_v<std::invoke_result_t<Callable&, Ready...>>) {
            std::invoke(callable, std::forward<Ready>(ready)...);
            return {};
        } else {
            return toValue(std::invoke(callable, std::forward<Ready>(ready)...));
        }
    }
};

template <class First, class... Others>
struct Parameters<First, Others...> {
    template <class Callable, class... Ready>
    static Value invoke(const Call& call, std::size_t next, Callable& callable, Ready&&... ready) {
        Parameter<First> parameter(call, next);
        Value result =
            Parameters<Others...>::invoke(call, next, callable, std::forward<Ready>(ready)..., parameter.get());
        if constexpr (requires { parameter.writeBack(call); })
            parameter.writeBack(call);
        return result;
    }
};

// Declared only for their result types: the parameters of any callable, and the class of a member.
template <class Result, class... Declared>
Parameters<Declared...> parametersOf(Result (*)(Declared...));
template <class Result, class Owner, class... Declared>
Parameters<Declared...> parametersOf(Result (Owner::*)(Declared...));
template <class Result, class Owner, class... Declared>
Parameters<Declared...> parametersOf(Result (Owner::*)(Declared...) const);
template <class Lambda>
auto parametersOf(const Lambda&) -> decltype(parametersOf(&Lambda::operator()));

template <class T, class Owner>
Owner& ownerOf(T Owner::*);
template <class MemberPointer>
using OwnerOf = std::remove_reference_t<decltype(ownerOf(std::declval<MemberPointer>()))>;

}  // namespace detail

/// Binds a function, a lambda, or a member function of the receiver.
template <class Callable>
Function bindFunction(Callable callable) {
    using Parameters = decltype(detail::parametersOf(callable));
    return [callable = std::move(callable)](const Call& call) {
        if constexpr (std::is_member_function_pointer_v<Callable>)
            return Parameters::invoke(call, 0, callable, detail::receiverOf<detail::OwnerOf<Callable>>(call));
        else
            return Parameters::invoke(call, 0, callable);
    };
}

/// Binds a variable: a data member of the receiver, or what a function answers a reference to.
template <class Place>
Member bindVariable(std::string name, Place place) {
    const auto variable = [place](const Call& call) -> auto& {
        if constexpr (std::is_member_object_pointer_v<Place>)
            return detail::receiverOf<detail::OwnerOf<Place>>(call).*place;
        else
            return place();
    };
    using T = std::remove_reference_t<std::invoke_result_t<decltype(variable), const Call&>>;
    return {std::move(name), [variable](const Call& call) { return toValue(variable(call)); },
            [variable](const Call& call) {
                variable(call) = detail::readArgument<T>(call, 0);
                return Value();
            }};
}

/// A typed function as a code block.
template <class Callable>
Block makeBlock(Callable callable) {
    return Block([function = bindFunction(std::move(callable))](Arguments arguments) {
        return function({nullptr, "code block", arguments});
    });
}

}  // namespace vostrel
