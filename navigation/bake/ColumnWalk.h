#pragma once
// The nodes one bake column gives: the surfaces a down ray hit, walked from the highest, with the layers of the
// objects hit deciding which hits become nodes, which layer they get and how deep the column goes.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "navigation/bake/BakeLayerTable.h"
#include "navigation/map/OrvaneNode.h"
#include "netclient/math/OrvaneVector3.h"

namespace navigation {

// One hit of a column's ray: where it hit and the navigation layer assigned to the object hit (0 for none).
struct ColumnHit {
    netclient::OrvaneVector3 Point;
    std::uint8_t Layer = 0;
};

class ColumnWalk {
public:
    // Appends the column's nodes, in cell (indexX, indexZ), to nodes. hits must be ordered highest first. A hit
    // less than heightMin below the previous counted hit is skipped. A ProjectionLower layer makes no node and
    // gives its layer to the nodes below (unless their own layer has IgnoreProjection); a Cut layer ends the
    // column; an ExcludeGraph layer makes no node. The column ends below a node whose layer is not transparent.
    // Fails, with the nodes appended so far, when a hit's layer is not in the table.
    static engine::Result<> Walk(const std::vector<ColumnHit>& hits, std::uint16_t indexX, std::uint16_t indexZ,
                                 float heightMin, const BakeLayerTable& layers,
                                 std::vector<std::shared_ptr<OrvaneNode>>& nodes);
};

}  // namespace navigation
