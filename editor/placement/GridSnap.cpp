/*
 * Rounds positions to half units and angles to whole degrees.
 */
#include "editor/placement/GridSnap.h"

#include "engine/math/MathUtil.h"

namespace editor {

// Doubling turns half units into whole numbers: 1.3 becomes 2.6, rounds to 3 and comes back as
// 1.5.
float snap(float value) { return static_cast<float>(engine::math::roundHalfToEven(2.0 * value) / 2.0); }

engine::Vector3 snap(engine::Vector3 value) { return {snap(value.x), snap(value.y), snap(value.z)}; }

engine::Vector3 wholeDegrees(engine::Vector3 euler) {
    auto whole = [](float angle) { return static_cast<float>(engine::math::roundHalfToEven(angle)); };
    return {whole(euler.x), whole(euler.y), whole(euler.z)};
}

// The remainder folds a rounded full turn back: 359.7 rounds to 360 and gives 0.
int faceAngle(const engine::Transform& face) { return engine::math::roundToInt(face.eulerAngles().x) % 360; }

}  // namespace editor
