/*
 * Provides a value type of four floats whose arithmetic treats w exactly like the other
 * components. Products, lengths, blends and operators therefore all include w, and no operation
 * divides by it. Conversions from shorter vectors are explicit and fill the absent components with
 * 0 unless told otherwise. The binary operators are free functions declared after the struct, so
 * the static helpers inside it spell out their component sums.
 */
#pragma once
// A four-component vector: homogeneous points (w = 1) and directions (w = 0), matrix rows and columns.

#include <cmath>
#include <stdexcept>

#include "engine/math/MathUtil.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // w defaults to 0, which makes a direction; pass 1 to make a point.
    constexpr explicit Vector4(Vector3 v, float wValue = 0.0f) : x(v.x), y(v.y), z(v.z), w(wValue) {}
    constexpr explicit Vector4(Vector2 v, float zValue = 0.0f, float wValue = 0.0f)
        : x(v.x), y(v.y), z(zValue), w(wValue) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Component by index 0..3; throws std::out_of_range for any other index.
    constexpr float& operator[](int index) {
        switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        // Reaching this throw during constant evaluation is a compile error instead of an
        // exception.
        default: throw std::out_of_range("Vector4 index out of range");
        }
    }
    // Reuses the switch above. Dropping const is harmless here because the component is only read
    // and returned by value.
    constexpr float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

    constexpr Vector2 xy() const { return {x, y}; }
    // Drops w without dividing by it, so a point whose w is not 1 must be divided by w first.
    constexpr Vector3 xyz() const { return {x, y, z}; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // This direction at length 1; the zero vector when shorter than kEpsilon.
    Vector4 normalized() const {
        // The length includes w: (0, 3, 0, 4) has length 5 and becomes (0, 0.6, 0, 0.8). This is
        // not the division by w that brings a homogeneous point back to w = 1.
        float length = magnitude();
        if (length < math::kEpsilon) return zero();
        return {x / length, y / length, z / length, w / length};
    }

    static constexpr float dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 min(Vector4 a, Vector4 b) {
        // Chosen per component, so the result may mix a and b. When a comparison is false, as with
        // equal values or a NaN, b's component is taken.
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
    }
    static constexpr Vector4 max(Vector4 a, Vector4 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
    }
    static float distance(Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    // a + (b - a) * t, t limited to [0, 1] (lerp) or not (lerpUnclamped).
    static constexpr Vector4 lerpUnclamped(Vector4 a, Vector4 b, float t) {
        // At t = 1 rounding may leave the result slightly off b, so don't test for arrival with
        // the exact ==.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 lerp(Vector4 a, Vector4 b, float t) { return lerpUnclamped(a, b, math::clamp01(t)); }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(Vector4 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(Vector4 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }
    // Exact comparison of every component.
    constexpr bool operator==(const Vector4&) const = default;
};

// A point plus a direction stays a point, since 1 + 0 leaves w at 1.
constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
// The difference of two points is a direction: (5, 0, 0, 1) - (2, 0, 0, 1) gives (3, 0, 0, 0).
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
// Scales w as well, so a point times 2 ends with w = 2.
constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }

}  // namespace engine
