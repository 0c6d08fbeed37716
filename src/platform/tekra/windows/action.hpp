#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <utility>

#include "platform/runtime/conversion.hpp"

namespace vostrel {

/// What a window does when its user does something: nothing, a code block or any C++ callable.
///
/// It may hold its own window, and own what cannot be copied: a window drops its actions when it is destroyed.
/// An action that brings this about lives until it returns.
class Action {
public:
    Action() = default;

    template <class Code>
    requires(!std::same_as<Code, Action> && std::invocable<Code&>) Action(Code code)
        : block_(Block([shared = std::make_shared<Code>(std::move(code))](Arguments /*unused*/) {
              (*shared)();
              return Value();
          })) {}

    explicit operator bool() const { return block_.has_value(); }

    void operator()() const {
        if (block_)
            (*block_)();
    }

private:
    friend struct Conversion<Action>;

    std::optional<Block> block_;
};

template <>
struct Conversion<Action> {
    static Action from(const Value& value) {
        Action action;
        action.block_ = fromValue<std::optional<Block>>(value);
        return action;
    }
    static Value to(const Action& action) { return toValue(action.block_); }
};

}  // namespace vostrel
