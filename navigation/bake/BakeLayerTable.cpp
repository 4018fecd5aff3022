/*
 * Copies a layer list into an array indexed by id, checking the ids on the way.
 */
#include "navigation/bake/BakeLayerTable.h"

#include <string>
#include <utility>

namespace navigation {

engine::Result<> BakeLayerTable::Build(const std::vector<OrvaneMapLayer>& layers, BakeLayerTable& table) {
    // Filled apart and moved out only after the last layer passes, so a failure half-way cannot
    // leave a partly filled table.
    BakeLayerTable built;
    for (const OrvaneMapLayer& layer : layers) {
        if (layer.Id == 0) return engine::Result<>::failure("the layer table holds a layer with id 0");
        if (built._layers[layer.Id]) {
            return engine::Result<>::failure("the layer table holds id " + std::to_string(layer.Id) + " twice");
        }
        built._layers[layer.Id] = layer;
    }
    table = std::move(built);
    return engine::Result<>::success();
}

}  // namespace navigation
