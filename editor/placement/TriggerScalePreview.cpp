/*
 * Stretches a volume over the cells between two corner points, using their world positions.
 */
#include "editor/placement/TriggerScalePreview.h"

#include <cmath>

namespace editor {

void TriggerScalePreview::start() { StartPos = transform().position(); }

void TriggerScalePreview::update() {
    engine::Transform* volume = trigger.get();
    engine::Transform* start = startPoint.get();
    engine::Transform* end = endPoint.get();
    if (!volume || !start || !end) return;
    const engine::Vector3 e = end->position() - start->position();
    // Corners at x 2 and 5 give a scale of 4 centred on 3.5; swapped corners give the same, as the
    // sign is dropped.
    volume->setLocalScale({std::fabs(e.x) + 1.0f, std::fabs(e.y) + 1.0f, std::fabs(e.z) + 1.0f});
    volume->setPosition(start->position() + e / 2.0f);
}

}  // namespace editor
