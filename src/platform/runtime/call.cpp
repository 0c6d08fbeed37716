/*
 * Reads arguments and words errors for published functions, so that a type mismatch anywhere in a
 * call is reported under the member's name.
 */
#include "platform/runtime/call.hpp"

namespace vostrel {

const Value& Call::argument(std::size_t index) const {
    // Static, because a reference to it is returned and must outlive the call.
    static const Value nil;
    return index < arguments.size() ? arguments[index] : nil;
}

void Call::fail(const std::string& problem) const {
    const std::string owner = receiver != nullptr ? std::string(receiver->className()) + ':' : "";
    throw RuntimeError(owner + std::string(name) + ": " + problem);
}

void Call::reject(std::size_t index, const TypeMismatch& mismatch) const {
    // Indexes count from 0, messages from 1.
    fail("argument " + std::to_string(index + 1) + " must be " + mismatch.expected());
}

Value Member::invoke(Object* receiver, Arguments arguments) const {
    const Call made{receiver, name, arguments};
    try {
        return call(made);
    } catch (const TypeMismatch& mismatch) {
        made.fail(mismatch.what());
    }
}

}  // namespace vostrel
