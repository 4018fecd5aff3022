/*
 * Walks one column's hits downwards and appends a node for each surface that its layer lets
 * through. Two values carry over between hits: the height of the last counted hit and the layer
 * projected from above.
 */
#include "navigation/bake/ColumnWalk.h"

#include <limits>
#include <string>

namespace navigation {

engine::Result<> ColumnWalk::Walk(const std::vector<ColumnHit>& hits, std::uint16_t indexX, std::uint16_t indexZ,
                                  float heightMin, const BakeLayerTable& layers,
                                  std::vector<std::shared_ptr<OrvaneNode>>& nodes) {
    std::uint8_t projected = 0;
    float lastHeight = std::numeric_limits<float>::max();
    for (const ColumnHit& hit : hits) {
        if (lastHeight - hit.Point.Y < heightMin) continue;
        // Set before the layer is looked at, so hits that make no node count for spacing too: with
        // heightMin 2, an excluded surface at 5 hides one at 4 but not one at 3.
        lastHeight = hit.Point.Y;

        std::uint8_t nodeLayer = projected;
        if (hit.Layer != 0) {
            const OrvaneMapLayer* layer = layers.Find(hit.Layer);
            if (layer == nullptr) {
                return engine::Result<>::failure("an object is assigned navigation layer " + std::to_string(hit.Layer) +
                                                 ", which the layer table lacks");
            }
            if (layer->ProjectionLower) {
                projected = hit.Layer;
                continue;
            }
            if (layer->Cut) break;
            if (layer->ExcludeGraph) continue;
            // A projected layer holds until another ProjectionLower hit replaces it; hits without
            // a layer take it as well.
            nodeLayer = projected != 0 && !layer->IgnoreProjection ? projected : hit.Layer;
        }

        auto node = std::make_shared<OrvaneNode>();
        node->X = hit.Point.X;
        node->Y = hit.Point.Y;
        node->Z = hit.Point.Z;
        node->IndexX = indexX;
        node->IndexZ = indexZ;
        node->Layer = nodeLayer;
        nodes.push_back(std::move(node));
        if (!layers.Transparent(nodeLayer)) break;
    }
    return engine::Result<>::success();
}

}  // namespace navigation
