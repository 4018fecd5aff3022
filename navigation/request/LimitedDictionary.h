#pragma once
// A dictionary that forgets its oldest keys: once it holds more keys than its limit, adding a new key first drops
// the oldest one, so it never holds more than limit + 1 entries. Not thread-safe.

#include <cstddef>
#include <deque>
#include <functional>
#include <unordered_map>
#include <utility>

namespace navigation {

template <class K, class V, class Hash = std::hash<K>>
class LimitedDictionary {
public:
    explicit LimitedDictionary(std::size_t limit) : limit_(limit) {}

    // Stores the pair unless the key is present, which keeps the stored value.
    void Add(const K& key, V value) {
        if (entries_.contains(key)) return;
        if (order_.size() > limit_) {
            entries_.erase(order_.front());
            order_.pop_front();
        }
        order_.push_back(key);
        entries_.emplace(key, std::move(value));
    }

    // The stored value, or a default-made V when the key is absent.
    V GetValue(const K& key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? V() : it->second;
    }

    std::size_t Count() const { return entries_.size(); }

private:
    std::size_t limit_;
    std::unordered_map<K, V, Hash> entries_;
    std::deque<K> order_;  // keys, the oldest first
};

}  // namespace navigation
