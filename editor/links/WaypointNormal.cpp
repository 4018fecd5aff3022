/*
 * Finds a surface normal by looking up Euler angles in a fixed table of poses. waypointNormal
 * combines the two rotations and hands the angles to waypointNormalForAngles, which wraps them and
 * compares all three with each entry.
 */
#include "editor/links/WaypointNormal.h"

#include <cmath>

namespace editor {

namespace {

struct PoseNormal {
    engine::Vector3 euler;
    engine::Vector3 normal;
};

// The poses are those the editor's rotations produce; no single axis rule gives them, so they are listed.
constexpr engine::Vector3 kUp{0, 1, 0};
constexpr engine::Vector3 kDown{0, -1, 0};
constexpr engine::Vector3 kForward{0, 0, 1};
constexpr engine::Vector3 kBack{0, 0, -1};
constexpr engine::Vector3 kRight{1, 0, 0};
constexpr engine::Vector3 kLeft{-1, 0, 0};

// Several angle triples share a normal, but no triple occurs twice, so the order of the entries
// does not matter.
constexpr PoseNormal kPoses[] = {
    {{270, 0, 0}, kUp},     {{0, 270, 270}, kUp},    {{90, 180, 0}, kUp},    {{0, 90, 90}, kUp},
    {{0, 90, 270}, kUp},    {{90, 0, 0}, kDown},     {{270, 180, 0}, kDown}, {{0, 270, 90}, kDown},
    {{0, 0, 0}, kForward},  {{0, 0, 180}, kForward}, {{0, 180, 0}, kBack},   {{0, 180, 180}, kBack},
    {{0, 90, 180}, kRight}, {{270, 90, 0}, kRight},  {{90, 270, 0}, kRight}, {{0, 270, 180}, kLeft},
    {{270, 270, 0}, kLeft}, {{90, 90, 0}, kLeft},
};

// The squared bound allows a difference below 1e-5 degrees.
bool close(float a, float b) { return (a - b) * (a - b) < 1e-10f; }

float degrees0To360(float angle) {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
    float wrapped = std::fmod(angle, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must read as 0 to match the
    // table.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

std::optional<engine::Vector3> waypointNormalForAngles(engine::Vector3 euler) {
    const engine::Vector3 angles{degrees0To360(euler.x), degrees0To360(euler.y), degrees0To360(euler.z)};
    for (const PoseNormal& pose : kPoses)
        if (close(angles.x, pose.euler.x) && close(angles.y, pose.euler.y) && close(angles.z, pose.euler.z))
            return pose.normal;
    return std::nullopt;
}

std::optional<engine::Vector3> waypointNormal(engine::Quaternion surface, engine::Quaternion wirePart) {
    return waypointNormalForAngles((surface * wirePart).eulerAngles());
}

}  // namespace editor
