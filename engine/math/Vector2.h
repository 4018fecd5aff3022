#pragma once
// A 2-D point or direction (screen and texture space: +X right, +Y up). Angles in degrees.

#include <cmath>
#include <stdexcept>

#include "engine/math/MathUtil.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Component by index 0..1; throws std::out_of_range for any other index.
    constexpr float& operator[](int index) {
        switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw std::out_of_range("Vector2 index out of range");
        }
    }
    constexpr float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // This direction at length 1; the zero vector when shorter than kEpsilon.
    Vector2 normalized() const {
        float length = magnitude();
        if (length < math::kEpsilon) return zero();
        return {x / length, y / length};
    }

    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static constexpr Vector2 max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    static float distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    // a + (b - a) * t, t limited to [0, 1] (lerp) or not (lerpUnclamped).
    static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) { return lerpUnclamped(a, b, math::clamp01(t)); }
    // current moved in a straight line towards target by at most maxDistanceDelta, never past it.
    static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 toTarget{target.x - current.x, target.y - current.y};
        float sqrDistance = toTarget.sqrMagnitude();
        if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        float step = maxDistanceDelta / std::sqrt(sqrDistance);
        return {current.x + toTarget.x * step, current.y + toTarget.y * step};
    }
    // Unsigned angle between the two directions in [0, 180]; 0 when either is the zero vector.
    static float angle(Vector2 from, Vector2 to) { return std::fabs(signedAngle(from, to)); }
    // Angle from from to to in (-180, 180], positive counter-clockwise (from +X towards +Y).
    static float signedAngle(Vector2 from, Vector2 to) {
        double crossed = static_cast<double>(from.x) * to.y - static_cast<double>(from.y) * to.x;
        double dotted = static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y;
        return static_cast<float>(std::atan2(crossed, dotted) * math::kRad2DegDouble);
    }
    // direction mirrored off a surface with unit normal inNormal.
    static constexpr Vector2 reflect(Vector2 direction, Vector2 inNormal) {
        float factor = 2.0f * dot(inNormal, direction);
        return {direction.x - inNormal.x * factor, direction.y - inNormal.y * factor};
    }
    // v shortened to maxLength when longer.
    static Vector2 clampMagnitude(Vector2 v, float maxLength) {
        if (v.sqrMagnitude() <= maxLength * maxLength) return v;
        Vector2 unit = v.normalized();
        return {unit.x * maxLength, unit.y * maxLength};
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    // Exact comparison of every component.
    constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }

}  // namespace engine
