/*
 * Edits a line's point list with index checks and derives from it the world-space box that bounds
 * returns, widened for the strip's width.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// The clamp comes before the cast, because -1 turned into an unsigned size would ask for a huge
// list.
void LineRenderer::setPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

bool LineRenderer::checkIndex(int index) const {
    if (index >= 0 && index < positionCount()) return true;
    Log::error("LineRenderer: point " + std::to_string(index) + " is outside the " + std::to_string(positionCount()) +
               " points");
    return false;
}

Vector3 LineRenderer::getPosition(int index) const {
    return checkIndex(index) ? positions_[static_cast<std::size_t>(index)] : Vector3::zero();
}

void LineRenderer::setPosition(int index, Vector3 position) {
    if (checkIndex(index)) positions_[static_cast<std::size_t>(index)] = position;
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Bounds{transform().position(), Vector3::zero()};
    auto toWorld = [&](Vector3 p) { return useWorldSpace_ ? p : transform().transformPoint(p); };
    // Starts from the first point, since a box begun at the origin would always take in the origin
    // too.
    Bounds box{toWorld(positions_.front()), Vector3::zero()};
    for (Vector3 p : positions_) box.encapsulate(toWorld(p));
    box.expand(std::max(startWidth_, endWidth_));
    return box;
}

}  // namespace engine
