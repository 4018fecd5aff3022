#pragma once
// A started map's node array in the layout the path search reads. Nodes sit in slots ordered along a Z-order curve
// over their grid cells, so nodes near each other on the map lie near each other in memory; per slot the position
// and layer are packed in 16 bytes, and all links, as slots, lie in one array. A search touches one small record
// per neighbour it looks at instead of a whole node record, and the records of a neighbourhood share cache lines,
// so large maps stay in the caches.

#include <cstdint>
#include <span>
#include <vector>

#include "navigation/map/WorkNode.h"

namespace navigation {

class SearchGraph {
public:
    // What the search reads of every neighbour it looks at, in one 16-byte record.
    struct Point {
        float X = 0;
        float Y = 0;
        float Z = 0;
        std::uint8_t Layer = 0;
    };
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;

    // A graph of the empty entry 0 alone.
    SearchGraph() : SearchGraph(std::span<const WorkNode>()) {}
    // The graph of a node array in which entry i holds the node of id i or is empty (all zero, as in a started
    // map; no entries stand for entry 0 alone). Slot 0 holds entry 0, and links to empty entries lead there: all empty
    // entries are alike and share the id 0. Keeps a view of nodes, which must outlive the graph; links outside the
    // array are left out.
    explicit SearchGraph(std::span<const WorkNode> entries);

    // The number of slots.
    std::size_t Size() const { return points_.size(); }
    // The slot of the entry holding the node of that id (slot 0 for id 0); kNoSlot when no entry holds it.
    std::uint32_t SlotOf(std::uint32_t id) const { return id < slotOf_.size() ? slotOf_[id] : kNoSlot; }
    // Where a link to that id leads: its node's slot, slot 0 for an empty entry, kNoSlot outside the array.
    std::uint32_t LinkSlot(std::uint32_t id) const;
    // The node array's entry in a slot.
    const WorkNode& Node(std::uint32_t slot) const { return nodes_[idOf_[slot]]; }
    const Point& At(std::uint32_t slot) const { return points_[slot]; }
    std::span<const std::uint32_t> Links(std::uint32_t slot) const {
        return {links_.data() + firstLink_[slot], links_.data() + firstLink_[slot + 1]};
    }
    // Asks for a slot's record, or its links, likely wanted soon.
    void Prefetch(std::uint32_t slot) const { __builtin_prefetch(&points_[slot]); }
    void PrefetchLinks(std::uint32_t slot) const { __builtin_prefetch(links_.data() + firstLink_[slot]); }

private:
    std::span<const WorkNode> nodes_;
    std::vector<std::uint32_t> idOf_;    // per slot, the entry it holds
    std::vector<std::uint32_t> slotOf_;  // per entry, its slot; kNoSlot for empty entries but entry 0
    std::vector<Point> points_;
    std::vector<std::uint32_t> firstLink_;  // per slot where its links begin, then where the last slot's end
    std::vector<std::uint32_t> links_;
};

}  // namespace navigation
