/*
 * Exports GRAMAKERGBCOLOR under its own name through a static Module object.
 */
#include "platform/runtime/colour.hpp"

#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) { m.function("GRAMAKERGBCOLOR", GRAMAKERGBCOLOR); });

}  // namespace
}  // namespace vostrel
