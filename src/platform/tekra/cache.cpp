#include "platform/tekra/cache.hpp"

#include "platform/runtime/module.hpp"

namespace vostrel {
namespace {

class PublishedCache final : public Object {
public:
    explicit PublishedCache(int seconds) : cache_(seconds) {}

    std::string_view className() const override { return "Cache"; }

    std::optional<Value> getItem(const std::string& key) const { return cache_.getItem(key); }
    void setItem(const std::string& key, Value value) { cache_.setItem(key, std::move(value)); }
    void clearItem(const std::string& key) { cache_.clearItem(key); }

private:
    Cache<Value> cache_;
};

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
