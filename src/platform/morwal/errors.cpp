/*
 * Gives C++ callers and the host two functions that act alike: each throws a RuntimeError with the
 * given text and never returns.
 */
#include "platform/morwal/errors.hpp"

#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) {
    m.function("RAISEERROR", RAISEERROR);
    m.function("BLADKRYTYCZNY", BLADKRYTYCZNY);
});

}  // namespace

void RAISEERROR(const std::string& text) {
    throw RuntimeError(text);
}

void BLADKRYTYCZNY(const std::string& text) {
    throw RuntimeError(text);
}

}  // namespace vostrel
