/*
 * Collects the layers into a local table and moves it over the caller's only after every id has
 * passed, so a bad list fails without leaving the caller a half-filled table.
 */
#include "navigation/bake/BakeLayerTable.h"

#include <string>
#include <utility>

namespace navigation {

Outcome BakeLayerTable::Build(const std::vector<OrvaneMapLayer>& layers, BakeLayerTable& table) {
    BakeLayerTable built;
    for (const OrvaneMapLayer& layer : layers) {
        if (layer.Id == 0) return Outcome::Failure("the layer table holds a layer with id 0");
        if (built._layers[layer.Id]) {
            return Outcome::Failure("the layer table holds id " + std::to_string(layer.Id) + " twice");
        }
        built._layers[layer.Id] = layer;
    }
    table = std::move(built);
    return Outcome::Success();
}

}  // namespace navigation
