#pragma once
// A set of navigation layer ids that remembers the order ids were added in (mask hashes fold them in that order).

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace navigation {

class LayerIdSet {
public:
    LayerIdSet() = default;
    LayerIdSet(std::initializer_list<std::uint8_t> ids);

    // Adding an id that is present changes nothing.
    void Add(std::uint8_t id);
    // Removing an absent id changes nothing; the others keep their order.
    void Remove(std::uint8_t id);
    void Clear();
    bool Contains(std::uint8_t id) const { return present_[id]; }
    // The ids in the order they were added.
    const std::vector<std::uint8_t>& Ids() const { return ids_; }

private:
    std::vector<std::uint8_t> ids_;
    std::bitset<256> present_;
};

}  // namespace navigation
