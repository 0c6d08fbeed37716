/*
 * Offers `PublishedCache` to the host as the class `Cache`, made with a lifetime in seconds; its
 * methods are bound directly.
 */
#include "platform/tekra/cache.hpp"

#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) {
    m.defineClass("Cache", [](ClassBuilder& c) {
        c.constructor<PublishedCache, int>();
        c.method("getItem", &PublishedCache::getItem);
        c.method("setItem", &PublishedCache::setItem);
        c.method("clearItem", &PublishedCache::clearItem);
    });
});

}  // namespace
}  // namespace vostrel
