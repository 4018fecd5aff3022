#pragma once
// The placement grid: free positions snap to half units, face angles are whole degrees.

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace editor {

// The nearest half unit, an exact quarter going to the even half-count: 1.25 gives 1.0 and 1.75 gives 2.0.
float snap(float value);
// snap of each coordinate.
engine::Vector3 snap(engine::Vector3 value);
// Each angle rounded to whole degrees, halves to even.
engine::Vector3 wholeDegrees(engine::Vector3 euler);
// The face's world x angle in whole degrees within 0..359: 90 for a floor, 270 for a ceiling, 0 for a wall. A
// read-back just below 360 counts as 0, so a wall is never taken for an angle of 360.
int faceAngle(const engine::Transform& face);

}  // namespace editor
