#pragma once

#include <chrono>
#include <concepts>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/runtime/clock.hpp"
#include "platform/runtime/object.hpp"

namespace vostrel {

/// Values by key, each kept for some seconds after it was stored.
template <class T>
class Cache {
public:
    explicit Cache(int seconds) : lifetime_(seconds) {}

    /// None on a miss.
    std::optional<T> getItem(const std::string& key) const {
        const auto found = entries_.find(key);
        if (found == entries_.end() || isStale(found->second.stored, now()))
            return std::nullopt;
        return found->second.value;
    }

    /// The value kept under the key; on a miss, what `compute` answers, which is then kept.
    T getItem(const std::string& key, std::invocable auto compute) {
        if (std::optional<T> kept = getItem(key))
            return *std::move(kept);
        T value = compute();
        setItem(key, value);
        return value;
    }

    void setItem(const std::string& key, T value) {
        const Moment present = now();
        if (isStale(swept_, present)) {
            std::erase_if(entries_, [&](const auto& entry) { return isStale(entry.second.stored, present); });
            swept_ = present;
        }
        entries_.insert_or_assign(key, Entry{std::move(value), present});
    }

    void clearItem(const std::string& key) { entries_.erase(key); }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        T value;
        Moment stored;
    };

    // A clock that was put back must not keep an entry for another hour.
    bool isStale(const Moment& since, const Moment& present) const {
        return present < since || present - since >= lifetime_;
    }

    std::chrono::seconds lifetime_;
    Moment swept_;
    std::unordered_map<std::string, Entry> entries_;
};

/// A cache that the host can reach.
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

}  // namespace vostrel
