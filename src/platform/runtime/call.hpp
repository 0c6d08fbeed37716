#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/object.hpp"

namespace vostrel {

/// One call of something published.
struct Call {
    Object* receiver;       ///< null for a plain function or variable
    std::string_view name;  ///< of the function or message
    Arguments arguments;

    /// The argument at an index counted from 0; NIL when it is left out.
    const Value& argument(std::size_t index) const;

    /// Raises an error that names the class and the method: "NIP:crc: " + problem.
    [[noreturn]] void fail(const std::string& problem) const;
    [[noreturn]] void reject(std::size_t index, const TypeMismatch& mismatch) const;
};

/// What everything published becomes.
using Function = std::function<Value(const Call&)>;

/// Something reached by name. A variable is read by calling it, and only a variable can be assigned.
struct Member {
    std::string name;
    Function call;
    Function assign;

    /// Calls it. The error for a value of a wrong type, wherever in the call it turns up, names the member.
    Value invoke(Object* receiver, Arguments arguments) const;
};

}  // namespace vostrel
