#pragma once

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/runtime/expression.hpp"
#include "platform/runtime/runtime.hpp"

// Tests reach the rules as a host does: by name, in the loaded library.
namespace vostrel {

inline const Value NIL;

/// Whatever answers messages: a class object given by its name, or an instance.
class Receiver {
public:
    constexpr Receiver(const char* className) : className_(className) {}
    Receiver(const Value& instance) : instance_(instance.object()) {}

    /// Sends a message: `nip("crc", "1111111111")`.
    template <class... Values>
    Value operator()(std::string_view message, Values&&... arguments) const {
        return object().send(message, std::forward<Values>(arguments)...);
    }

    Object& object() const { return instance_ ? *instance_ : classObject(className_); }

private:
    const char* className_ = nullptr;
    std::shared_ptr<Object> instance_;
};

/// Calls a plain function: `call("ZAOKRAGLIJ", 1.005_dec, 2)`.
template <class... Values>
Value call(std::string_view function, Values&&... values) {
    std::array<Value, sizeof...(Values)> arguments{Value(std::forward<Values>(values))...};
    return callFunction(function, arguments);
}

/// Evaluates an expression: `eval("oFirma:ryczalt := .T.")`.
inline Value eval(std::string_view text) {
    return evaluate(text);
}

/// The text of the runtime error that an action raises; "no error" when it raises none.
std::string errorOf(const std::function<void()>& action);

/// Runs every check of a self-check class, of which there must be one at least.
::testing::AssertionResult passesSelfCheck(std::string_view className);

void PrintTo(const Decimal& number, std::ostream* stream);
void PrintTo(Date date, std::ostream* stream);
void PrintTo(const Array& array, std::ostream* stream);

}  // namespace vostrel
