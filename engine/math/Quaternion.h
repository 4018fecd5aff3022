#pragma once
// A rotation as a unit quaternion (x, y, z, w). Products follow Hamilton's rule: (a * b) * v rotates v by b
// first, then by a. Euler angles are degrees about X, Y and Z, applied Z first, then X, then Y, so
// euler(x, y, z) == angleAxis(y, up) * angleAxis(x, right) * angleAxis(z, forward).

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // The identity rotation.
    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // The rotation of these Euler angles in degrees (Z, then X, then Y).
    static Quaternion euler(Vector3 degrees);
    static Quaternion euler(float xDegrees, float yDegrees, float zDegrees);
    // Euler angles in degrees, each in [0, 360), that euler() turns back into this rotation (zero for the
    // zero quaternion). X lies in [0, 90] or [270, 360); at X = 90 or 270 (looking straight down or up) Z
    // reads 0.
    Vector3 eulerAngles() const;

    // A turn of degrees about axis (any length); the identity for a zero axis.
    static Quaternion angleAxis(float degrees, Vector3 axis);
    // The angle in [0, 360] and unit axis of this rotation; the axis is +X when the angle is 0.
    void toAngleAxis(float& degrees, Vector3& axis) const;

    // The rotation that turns +Z to forward and +Y as close to up as possible. When forward is parallel to
    // up (or up is zero), the shortest turn from +Z to forward. The identity for a zero forward.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The shortest rotation that turns from's direction to to's. Opposite directions turn 180 degrees about
    // Vector3::perpendicular(from). The identity when either is zero.
    static Quaternion fromToRotation(Vector3 from, Vector3 to);

    // The inverse of a unit quaternion (its conjugate).
    static constexpr Quaternion inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    // q scaled to length 1; the identity when q is shorter than kEpsilon (a zeroed rotation).
    static Quaternion normalize(Quaternion q);
    Quaternion normalized() const { return normalize(*this); }
    static constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees, in [0, 180], of the turn from a to b.
    static float angle(Quaternion a, Quaternion b);

    // Spherical blend along the shorter arc at constant angular speed. slerp limits t to [0, 1].
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised straight blend along the shorter arc, t limited to [0, 1]; cheaper than slerp.
    static Quaternion lerp(Quaternion a, Quaternion b, float t);
    // from turned towards to by at most maxDegreesDelta, never past it; a negative delta turns away.
    static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // True when a and b are the same rotation within tolerance per component; q and -q count as equal.
    static bool approximately(Quaternion a, Quaternion b, float tolerance = 1e-5f);

    // Exact comparison of every component (q and -q differ here).
    constexpr bool operator==(const Quaternion&) const = default;
};

// Hamilton product: the rotation b followed by a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// v rotated by the unit quaternion q.
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 axis{q.x, q.y, q.z};
    Vector3 t = Vector3::cross(axis, v) * 2.0f;
    return v + t * q.w + Vector3::cross(axis, t);
}

}  // namespace engine
