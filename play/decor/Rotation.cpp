/*
 * Turns a transform in every late update about an axis computed from the clock alone, with the
 * angle scaled by the frame time.
 */
#include "play/decor/Rotation.h"

#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"

namespace play {

void Rotation::awake() {
    if (!tr) tr = &transform();
}

// With the default speeds, at time 12 the x component is pingPong(6, 5) = 4, already on its way
// back.
engine::Vector3 Rotation::axisAt(float time) const {
    return {engine::math::pingPong(time * rotSpeedX, rotLengthX), engine::math::pingPong(time * rotSpeedY, rotLengthY),
            engine::math::pingPong(time * rotSpeedZ, rotLengthZ)};
}

void Rotation::lateUpdate() {
    if (!tr) return;
    // A zero axis (at time 0) turns nothing.
    tr->rotate(axisAt(engine::Time::time()), rotSpeedAll * engine::Time::deltaTime());
}

}  // namespace play
