#pragma once
// Engine-side helpers of the navigation library: node positions as engine vectors and path requests between engine
// positions; the conversions to the value types are the scene binding's (netclient::Extensions).

#include <memory>

#include "engine/math/Vector3.h"
#include "navigation/map/NavigationMask.h"
#include "navigation/map/OrvaneMap.h"
#include "navigation/map/OrvaneNode.h"
#include "navigation/map/WorkNode.h"
#include "navigation/request/IOrvanePathResult.h"
#include "netclient/math/OrvaneVector3.h"

namespace navigation {

struct Extensions {
    // OrvaneMap::GetPath between engine positions: false, queueing nothing, while the map's queue is full.
    static bool GetPath(OrvaneMap& map, const engine::Vector3& start, const engine::Vector3& end,
                        std::weak_ptr<IOrvanePathResult> listener, const NavigationMask* mask);

    // (X, Y, Z) of a node.
    static engine::Vector3 GetPosition(const WorkNode& node) { return {node.X, node.Y, node.Z}; }
    static engine::Vector3 GetPosition(const OrvaneNode& node) { return {node.X, node.Y, node.Z}; }
};

}  // namespace navigation
