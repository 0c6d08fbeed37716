#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/value.hpp"

namespace vostrel {

/// Anything that answers messages. Whatever crosses to the host is owned by a `std::shared_ptr`.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    /// The published class whose members this object answers.
    virtual std::string_view className() const = 0;

    /// Calls a method or reads a variable; an unknown message raises an error.
    virtual Value receive(std::string_view message, Arguments arguments);
    /// Assigns a variable.
    virtual void assign(std::string_view variable, Value value);
    /// The object as it is shown to a person.
    virtual std::string describe() const;

    template <class... Values>
    Value send(std::string_view message, Values&&... values) {
        std::array<Value, sizeof...(Values)> arguments{Value(std::forward<Values>(values))...};
        return receive(message, arguments);
    }

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

}  // namespace vostrel
