/*
 * Works out the longer Vector3 operations: distances, blends, angles, projections and turns. Both
 * angle functions, the slerps and rotateTowards rest on one helper that measures angles in double
 * precision. The limited blends clamp t and hand over to their unclamped forms. Projecting,
 * slerping and turning test for near-zero lengths before they divide.
 */
#include "engine/math/Vector3.h"

namespace engine {

namespace {

// Angle in radians between two vectors of any length, accurate near 0 and 180 degrees where acos is not.
double radiansBetween(Vector3 a, Vector3 b) {
    double cx = static_cast<double>(a.y) * b.z - static_cast<double>(a.z) * b.y;
    double cy = static_cast<double>(a.z) * b.x - static_cast<double>(a.x) * b.z;
    double cz = static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
    double d = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
    // Both arguments grow with the product of the two lengths, so the inputs need no normalising.
    // A zero vector gives atan2(0, 0), which is 0.
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), d);
}

}  // namespace

float Vector3::distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::lerp(Vector3 a, Vector3 b, float t) { return lerpUnclamped(a, b, math::clamp01(t)); }

Vector3 Vector3::lerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    // The equality test keeps the division below away from zero. The sign test matters because
    // squaring would hide a negative delta, which is meant to reach the last line and move away
    // from target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector3::angle(Vector3 from, Vector3 to) {
    return static_cast<float>(radiansBetween(from, to) * math::kRad2DegDouble);
}

float Vector3::signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return angle(from, to) * math::sign(dot(axis, cross(from, to)));
}

Vector3 Vector3::project(Vector3 v, Vector3 onNormal) {
    float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < math::kEpsilon * math::kEpsilon) return zero();
    // Dividing by the squared length lets onNormal have any usable length: v (3, 4, 0) on (2, 0,
    // 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::projectOnPlane(Vector3 v, Vector3 planeNormal) { return v - project(v, planeNormal); }

Vector3 Vector3::reflect(Vector3 direction, Vector3 inNormal) {
    return direction - inNormal * (2.0f * dot(inNormal, direction));
}

Vector3 Vector3::clampMagnitude(Vector3 v, float maxLength) {
    if (v.sqrMagnitude() <= maxLength * maxLength) return v;
    return v.normalized() * maxLength;
}

Vector3 Vector3::perpendicular(Vector3 v) {
    Vector3 unit = v.normalized();
    Vector3 candidate = cross(unit, right());
    // With unit input the squared length is the squared sine of the angle to X, so the fallback
    // starts where that sine drops below 0.001.
    if (candidate.sqrMagnitude() < 1e-6f) candidate = cross(unit, forward());
    return candidate.normalized();
}

Vector3 Vector3::slerp(Vector3 a, Vector3 b, float t) { return slerpUnclamped(a, b, math::clamp01(t)); }

Vector3 Vector3::slerpUnclamped(Vector3 a, Vector3 b, float t) {
    float lengthA = a.magnitude();
    float lengthB = b.magnitude();
    if (lengthA < math::kEpsilon || lengthB < math::kEpsilon) return lerpUnclamped(a, b, t);

    Vector3 unitA = a / lengthA;
    // normalized() turns a very short cross product into exactly zero, which is what the
    // comparison with zero() below relies on.
    Vector3 axis = cross(unitA, b / lengthB).normalized();
    double radians = radiansBetween(a, b);
    if (axis == zero()) {
        // Parallel: nothing to turn. Opposite: any perpendicular axis is as good as another, pick a stable one.
        if (dot(a, b) > 0.0f) return unitA * math::lerpUnclamped(lengthA, lengthB, t);
        axis = perpendicular(unitA);
    }
    // Rodrigues' rotation of unitA about an axis perpendicular to it.
    double turned = radians * t;
    // unitA and side span the plane of the turn. For a (2, 0, 0), b (0, 4, 0) and t 0.5, axis is
    // +Z, side is +Y, the turn is 45 degrees and the length 3, giving about (2.12, 2.12, 0).
    Vector3 side = cross(axis, unitA);
    Vector3 direction = unitA * static_cast<float>(std::cos(turned)) + side * static_cast<float>(std::sin(turned));
    return direction * math::lerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::rotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta, float maxMagnitudeDelta) {
    float lengthCurrent = current.magnitude();
    float lengthTarget = target.magnitude();
    if (lengthCurrent < math::kEpsilon || lengthTarget < math::kEpsilon) {
        return moveTowards(current, target, maxMagnitudeDelta);
    }
    float length = math::moveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    float degrees = angle(current, target);
    // The test for 0 also covers a negative maxDegreesDelta, which would otherwise reach the
    // division below with no angle to divide by.
    if (degrees == 0.0f || degrees <= maxDegreesDelta) return target / lengthTarget * length;
    // Both inputs have length 1, so the slerp only turns and length is applied once afterwards. At
    // 90 degrees apart with a limit of 30, the fraction is 1/3.
    return slerpUnclamped(current / lengthCurrent, target / lengthTarget, maxDegreesDelta / degrees) * length;
}

}  // namespace engine
