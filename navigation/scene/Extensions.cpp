/*
 * Converts both engine positions to network vectors and forwards the request to the map, whose
 * return value comes back unchanged.
 */
#include "navigation/scene/Extensions.h"

#include <utility>

#include "netclient/scene/Extensions.h"

namespace navigation {

bool Extensions::GetPath(OrvaneMap& map, const engine::Vector3& start, const engine::Vector3& end,
                         std::weak_ptr<IOrvanePathResult> listener, const NavigationMask* mask) {
    return map.GetPath(netclient::Extensions::NetworkVector3(start), netclient::Extensions::NetworkVector3(end),
                       std::move(listener), mask);
}

}  // namespace navigation
