#pragma once
// The layer table as a bake reads it: each layer by id, with layer 0 (no layer) transparent and linking within
// 0.5. Built only from a table whose ids are unique and not 0.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Result.h"
#include "navigation/map/OrvaneMapLayer.h"

namespace navigation {

class BakeLayerTable {
public:
    // Fills table from the layers; fails, leaving table as it was, on a repeated id or an id 0.
    static engine::Result<> Build(const std::vector<OrvaneMapLayer>& layers, BakeLayerTable& table);

    // The layer of that id; none for 0 and for ids the table lacks.
    const OrvaneMapLayer* Find(std::uint8_t id) const { return _layers[id] ? &*_layers[id] : nullptr; }
    // Whether a down-ray column goes on below a node of the layer; true for 0. The id must be 0 or in the table.
    bool Transparent(std::uint8_t id) const { return id == 0 || _layers[id]->Transparent; }
    // The greatest height difference of a link from a node of the layer: 0.5 for 0 and for ids the table lacks.
    float LinkHeight(std::uint8_t id) const { return _layers[id] ? _layers[id]->HeightWalkable : 0.5f; }

private:
    std::array<std::optional<OrvaneMapLayer>, 256> _layers;
};

}  // namespace navigation
