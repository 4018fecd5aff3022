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
    explicit LimitedDictionary(std::size_t limit) : _limit(limit) {}

    // Stores the pair unless the key is present, which keeps the stored value.
    void Add(const K& key, V value) {
        if (_entries.contains(key)) return;
        if (_order.size() > _limit) {
            _entries.erase(_order.front());
            _order.pop_front();
        }
        _order.push_back(key);
        _entries.emplace(key, std::move(value));
    }

    // The stored value, or a default-made V when the key is absent.
    V GetValue(const K& key) const {
        auto it = _entries.find(key);
        return it == _entries.end() ? V() : it->second;
    }

    std::size_t Count() const { return _entries.size(); }

private:
    std::size_t _limit;
    std::unordered_map<K, V, Hash> _entries;
    std::deque<K> _order;  // keys, the oldest first
};

}  // namespace navigation
