/*
 * Publishes the class XUnit, whose one method answers whether two values are equal and leaves a
 * false answer to the caller.
 */
#include "platform/morwal/xunit.hpp"

#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) {
    m.defineClass("XUnit", [](ClassBuilder& c) { c.instanceMethod("assert", XUnit::assertEqual); });
});

}  // namespace

bool XUnit::assertEqual(const Value& expected, const Value& actual) {
    return expected == actual;
}

}  // namespace vostrel
