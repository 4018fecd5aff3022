/*
 * Finds, adds and removes layers by scanning List, holding the lock for the whole of each call.
 */
#include "navigation/map/OrvaneMapLayerManager.h"

#include <algorithm>
#include <bitset>

namespace navigation {

std::optional<OrvaneMapLayer> OrvaneMapLayerManager::GetById(std::uint8_t id) const {
    std::lock_guard guard(lock_);
    auto it = std::find_if(List.begin(), List.end(), [id](const OrvaneMapLayer& layer) { return layer.Id == id; });
    if (it == List.end()) return std::nullopt;
    return *it;
}

std::uint8_t OrvaneMapLayerManager::CreateLayer() {
    std::lock_guard guard(lock_);
    // Marking the used ids first lets one pass find the smallest gap: with 1, 2 and 4 taken, the
    // new layer gets 3.
    std::bitset<256> used;
    for (const OrvaneMapLayer& layer : List) used[layer.Id] = true;
    // Counts in int, because an 8-bit counter would wrap after 255 and never end the loop.
    for (int id = 1; id <= 255; ++id) {
        if (used[id]) continue;
        OrvaneMapLayer layer;
        layer.Id = static_cast<std::uint8_t>(id);
        List.push_back(layer);
        return layer.Id;
    }
    return 0;
}

void OrvaneMapLayerManager::RemoveLayer(std::uint8_t id) {
    std::lock_guard guard(lock_);
    auto it = std::find_if(List.begin(), List.end(), [id](const OrvaneMapLayer& layer) { return layer.Id == id; });
    if (it != List.end()) List.erase(it);
}

}  // namespace navigation
