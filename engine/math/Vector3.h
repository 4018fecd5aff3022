#pragma once
// A point or direction in the engine's world: +X right, +Y up, +Z forward (left-handed). Angles in degrees.

#include <cmath>
#include <stdexcept>

#include "engine/math/MathUtil.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    constexpr explicit Vector3(Vector2 v, float zValue = 0.0f) : x(v.x), y(v.y), z(zValue) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Component by index 0..2; throws std::out_of_range for any other index.
    constexpr float& operator[](int index) {
        switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Vector3 index out of range");
        }
    }
    constexpr float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

    constexpr Vector2 xy() const { return {x, y}; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // This direction at length 1; the zero vector when shorter than kEpsilon.
    Vector3 normalized() const {
        float length = magnitude();
        if (length < math::kEpsilon) return zero();
        return {x / length, y / length, z / length};
    }

    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static float distance(Vector3 a, Vector3 b);
    // a + (b - a) * t, t limited to [0, 1] (lerp) or not (lerpUnclamped).
    static Vector3 lerp(Vector3 a, Vector3 b, float t);
    static Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t);
    // current moved in a straight line towards target by at most maxDistanceDelta, never past it.
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Unsigned angle between the two directions in [0, 180]; 0 when either is the zero vector.
    static float angle(Vector3 from, Vector3 to);
    // angle(from, to) with the sign of dot(axis, cross(from, to)): positive when angleAxis(angle, axis) turns
    // from towards to (for directions across axis). 0 counts as positive.
    static float signedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // The part of v along onNormal; zero when onNormal is shorter than kEpsilon.
    static Vector3 project(Vector3 v, Vector3 onNormal);
    // The part of v across the plane with this normal; v itself when the normal is shorter than kEpsilon.
    static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal);
    // direction mirrored off a surface with unit normal inNormal.
    static Vector3 reflect(Vector3 direction, Vector3 inNormal);
    // v shortened to maxLength when longer.
    static Vector3 clampMagnitude(Vector3 v, float maxLength);
    // A unit vector perpendicular to v, the same one for every v of a direction: cross(v, right) normalised,
    // or cross(v, forward) for v along X. Zero for the zero vector.
    static Vector3 perpendicular(Vector3 v);
    // Turns a towards b by the fraction t of the angle between them while blending the length linearly.
    // Opposite directions turn about perpendicular(a). A zero vector among them gives the straight blend.
    // slerp limits t to [0, 1]; slerpUnclamped does not.
    static Vector3 slerp(Vector3 a, Vector3 b, float t);
    static Vector3 slerpUnclamped(Vector3 a, Vector3 b, float t);
    // current turned towards target by at most maxDegreesDelta and its length moved towards target's by at
    // most maxMagnitudeDelta, never past target.
    static Vector3 rotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta, float maxMagnitudeDelta);

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    // Exact comparison of every component.
    constexpr bool operator==(const Vector3&) const = default;
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }

}  // namespace engine
