/*
 * Sends each C++ request for a translation through the function registered by name, so the rules
 * and the host share one translator.
 */
#include "platform/application/translation.hpp"

#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) { m.function("TXTTRANSLATE", [](std::string text) { return text; }); });

}  // namespace

std::string TXTTRANSLATE(std::string_view text) {
    // A named variable, because the call takes a pointer to it.
    Value argument(text);
    return callFunction("TXTTRANSLATE", {&argument, 1}).takeText();
}

}  // namespace vostrel
