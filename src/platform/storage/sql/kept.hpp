#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

namespace vostrel::sql {

/// Keeps what is costly to prepare, by a key. It starts anew when it is full, for keys may never repeat.
template <class T>
class Kept {
public:
    /// `make` answers a T; it is called when none is kept under the key.
    template <class Make>
    std::shared_ptr<T> get(const std::string& key, const Make& make) {
        if (const auto found = kept_.find(key); found != kept_.end())
            return found->second;
        if (kept_.size() == capacity)
            kept_.clear();
        return kept_.emplace(key, std::make_shared<T>(make())).first->second;
    }

    void clear() { kept_.clear(); }

private:
    static constexpr std::size_t capacity = 128;

    std::unordered_map<std::string, std::shared_ptr<T>> kept_;
};

}  // namespace vostrel::sql
