#pragma once
// The client library's rotation: vector part (X, Y, Z), scalar part W. The default value is all zeros, not the
// identity. Products are Hamilton products, so q1 * q2 applies q2 first. Nothing normalises implicitly.

#include "netclient/math/OrvaneVector3.h"
#include "netclient/math/OrvaneVectorD3.h"

namespace netclient {

class OrvaneMatrix4x4;

class OrvaneQuaternion {
public:
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 0;

    constexpr OrvaneQuaternion() = default;
    constexpr OrvaneQuaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    OrvaneQuaternion(const OrvaneVector3& vectorPart, float scalarPart);
    // The double components are rounded to float.
    OrvaneQuaternion(const OrvaneVectorD3& vectorPart, float scalarPart);

    // (axis * sin(angle / 2), cos(angle / 2)), angle in radians; the axis is not normalised.
    static OrvaneQuaternion CreateFromAxisAngle(const OrvaneVector3& axis, float angle);
    static OrvaneQuaternion CreateFromAxisAngle(const OrvaneVectorD3& axis, float angle);
    // The rotation of a rotation matrix, picked by the trace and then by the largest diagonal entry.
    static OrvaneQuaternion CreateFromRotationMatrix(const OrvaneMatrix4x4& m);

    float Length() const;
    float LengthSquared() const;
    float Summ() const;
    // True when all four components are exactly 0.
    bool IsZero() const;
    // Multiplies each component by 1 / Length(); the zero quaternion becomes NaN.
    void Normalize();
    OrvaneQuaternion Conjugate() const;
    // The conjugate divided by LengthSquared(); the zero quaternion gives NaN.
    OrvaneQuaternion Inverse() const;

    static float Dot(const OrvaneQuaternion& q1, const OrvaneQuaternion& q2);
    // Linear blend towards q2, or towards -q2 when the dot product is negative, then normalised.
    static OrvaneQuaternion Lerp(const OrvaneQuaternion& q1, const OrvaneQuaternion& q2, float t);
    // Spherical interpolation of the normalised inputs along the shorter arc at constant angular speed: q1 at
    // t = 0, q2 (or -q2, the same rotation) at t = 1. Nearly equal rotations blend linearly.
    static OrvaneQuaternion Slerp(const OrvaneQuaternion& q1, const OrvaneQuaternion& q2, float t);

    // Exact equality of all four components.
    bool Equals(const OrvaneQuaternion& other) const;

    friend OrvaneQuaternion operator-(const OrvaneQuaternion& q) { return {-q.X, -q.Y, -q.Z, -q.W}; }
    friend OrvaneQuaternion operator+(const OrvaneQuaternion& a, const OrvaneQuaternion& b) {
        return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, a.W + b.W};
    }
    friend OrvaneQuaternion operator-(const OrvaneQuaternion& a, const OrvaneQuaternion& b) {
        return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, a.W - b.W};
    }
    friend OrvaneQuaternion operator*(const OrvaneQuaternion& q, float s) {
        return {q.X * s, q.Y * s, q.Z * s, q.W * s};
    }
    friend OrvaneQuaternion operator*(const OrvaneQuaternion& q1, const OrvaneQuaternion& q2);
};

// The point p rotated by q (p times CreateFromQuaternion(q)); q is not normalised first, and the zero quaternion
// leaves p unchanged.
OrvaneVector3 operator*(const OrvaneQuaternion& q, const OrvaneVector3& p);
OrvaneVectorD3 operator*(const OrvaneQuaternion& q, const OrvaneVectorD3& p);

}  // namespace netclient
