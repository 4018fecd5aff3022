#pragma once
// The layer table of a navigation map. Lookups, creation and removal take the table's lock, so they may run while
// worker tasks look layers up; changing List directly needs exclusive use.

#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "navigation/map/OrvaneMapLayer.h"

namespace navigation {

class OrvaneMapLayerManager {
public:
    std::vector<OrvaneMapLayer> List;

    OrvaneMapLayerManager() = default;
    explicit OrvaneMapLayerManager(std::vector<OrvaneMapLayer> list) : List(std::move(list)) {}

    // A copy of the first layer with that id; none when the table has no such layer.
    std::optional<OrvaneMapLayer> GetById(std::uint8_t id) const;
    // Adds a layer with the defaults and the smallest id from 1 to 255 that no layer uses and returns that id;
    // returns 0 and adds nothing when all 255 are used.
    std::uint8_t CreateLayer();
    // Removes the first layer with that id; nothing when there is none.
    void RemoveLayer(std::uint8_t id);

private:
    mutable std::mutex lock_;
};

}  // namespace navigation
