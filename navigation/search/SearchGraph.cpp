#include "navigation/search/SearchGraph.h"

#include <algorithm>

namespace navigation {
namespace {

// The cell's place on the Z-order curve: the bits of x and z interleaved.
std::uint32_t zOrder(std::uint16_t x, std::uint16_t z) {
    auto spread = [](std::uint32_t v) {
        v = (v | (v << 8)) & 0x00FF00FFu;
        v = (v | (v << 4)) & 0x0F0F0F0Fu;
        v = (v | (v << 2)) & 0x33333333u;
        return (v | (v << 1)) & 0x55555555u;
    };
    return spread(x) | (spread(z) << 1);
}

// The node array of a graph built from none: entry 0 alone.
const WorkNode kEmptyEntry;

}  // namespace

SearchGraph::SearchGraph(std::span<const WorkNode> entries)
    : nodes_(entries.empty() ? std::span<const WorkNode>(&kEmptyEntry, 1) : entries), slotOf_(nodes_.size(), kNoSlot) {
    const std::span<const WorkNode> nodes = nodes_;
    idOf_.push_back(0);
    for (std::uint32_t id = 1; id < nodes.size(); ++id)
        if (nodes[id].Id == id) idOf_.push_back(id);
    // Nodes of one cell (one per layer) stay in id order.
    std::stable_sort(idOf_.begin() + 1, idOf_.end(), [&](std::uint32_t a, std::uint32_t b) {
        return zOrder(nodes[a].IndexX, nodes[a].IndexZ) < zOrder(nodes[b].IndexX, nodes[b].IndexZ);
    });
    for (std::uint32_t slot = 0; slot < idOf_.size(); ++slot) slotOf_[idOf_[slot]] = slot;

    points_.reserve(idOf_.size());
    firstLink_.reserve(idOf_.size() + 1);
    for (std::uint32_t id : idOf_) {
        const WorkNode& node = nodes[id];
        points_.push_back({node.X, node.Y, node.Z, node.Layer});
        firstLink_.push_back(static_cast<std::uint32_t>(links_.size()));
        for (std::uint32_t link : node.Links)
            if (std::uint32_t slot = LinkSlot(link); slot != kNoSlot) links_.push_back(slot);
    }
    firstLink_.push_back(static_cast<std::uint32_t>(links_.size()));
}

std::uint32_t SearchGraph::LinkSlot(std::uint32_t id) const {
    if (id >= nodes_.size()) return kNoSlot;
    const std::uint32_t slot = slotOf_[id];
    return slot == kNoSlot ? 0 : slot;
}

}  // namespace navigation
