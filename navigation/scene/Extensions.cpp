/*
 * Converts both positions to the library's vector type, moves the listener on and returns the
 * map's own answer.
 */
#include "navigation/scene/Extensions.h"

#include <utility>

namespace navigation {

bool Extensions::GetPath(OrvaneMap& map, const engine::Vector3& start, const engine::Vector3& end,
                         std::weak_ptr<IOrvanePathResult> listener, const NavigationMask* mask) {
    return map.GetPath(ToOrvane(start), ToOrvane(end), std::move(listener), mask);
}

}  // namespace navigation
