#pragma once
// The surface normal a route takes on after a waypoint, from the turn of the surface there combined with the turn
// of the source's wire part. Only the quarter-turn poses the editor places faces and sources in are known.

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace editor {

// The normal for the Euler angles of surface x wire part (each angle in [0, 360)); none for an unknown pose.
std::optional<engine::Vector3> waypointNormal(engine::Quaternion surface, engine::Quaternion wirePart);

// The same for Euler angles already taken, in degrees.
std::optional<engine::Vector3> waypointNormalForAngles(engine::Vector3 euler);

}  // namespace editor
