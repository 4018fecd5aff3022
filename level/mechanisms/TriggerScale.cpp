/*
 * Stretches a box over two corner markers; StretchTo moves the end marker, then runs the same fit.
 */
#include "level/mechanisms/TriggerScale.h"

#include <cmath>

namespace level {

void TriggerScale::StretchToEndPoint() {
    if (!trigger || !startPoint || !endPoint) return;
    const engine::Vector3 start = startPoint->position();
    const engine::Vector3 d = endPoint->position() - start;
    const engine::Vector3 centre = start + d / 2.0f;
    // The added 1 takes in the half cell beyond each corner: x from 2 to 5 gives scale 4, centre
    // 3.5.
    trigger->setLocalScale({std::abs(d.x) + 1.0f, std::abs(d.y) + 1.0f, std::abs(d.z) + 1.0f});
    trigger->setPosition(centre);
    if (Button) Button->setPosition(centre);
}

void TriggerScale::StretchTo(engine::Vector3 end) {
    if (!endPoint) return;
    endPoint->setPosition(end);
    StretchToEndPoint();
}

}  // namespace level
