/*
 * Turns what the rules do into something a test can check or print: the text of an error, the
 * verdict of a self-check class, and readable values in failure messages.
 */
#include "support/messages.hpp"

#include <algorithm>

namespace vostrel {

std::string errorOf(const std::function<void()>& action) {
    // Only a `RuntimeError` becomes text; other exceptions go on to the test.
    try {
        action();
    } catch (const RuntimeError& error) {
        return error.what();
    }
    return "no error";
}

::testing::AssertionResult passesSelfCheck(std::string_view className) {
    const auto inherited = classObject("XUnit").memberNames();
    auto checks = classObject(className).memberNames();
    // What `XUnit` has itself is no check; each remaining member is sent as a message.
    std::erase_if(checks, [&](const std::string& name) { return std::ranges::count(inherited, name) > 0; });
    if (checks.empty())
        return ::testing::AssertionFailure() << className << " has no checks";

    // One instance answers all the checks, so state that one leaves behind is seen by the next.
    const Receiver instance = classObject(className).send("new");
    for (const std::string& check : checks)
        if (instance(check) != true)
            return ::testing::AssertionFailure() << className << ':' << check << " does not hold";
    return ::testing::AssertionSuccess();
}

void PrintTo(const Decimal& number, std::ostream* stream) {
    *stream << Value(number);
}

void PrintTo(Date date, std::ostream* stream) {
    *stream << Value(date);
}

void PrintTo(const Array& array, std::ostream* stream) {
    *stream << Value(array);
}

}  // namespace vostrel
