/*
 * Implements rotations as quaternions: building them from an axis and angle or from a matrix,
 * composing and blending them, and applying them to points. The single and double precision vector
 * forms share two templates, while the quaternion itself stays in float. Signs and order agree
 * with the matrix builders, so converting to a matrix and back gives the same rotation, possibly
 * as -q. Unit length is the caller's concern except in Lerp and Slerp, which normalise their
 * results or inputs themselves.
 */
#include "netclient/math/OrvaneQuaternion.h"

#include <cmath>

#include "netclient/math/OrvaneMath.h"
#include "netclient/math/OrvaneMatrix4x4.h"

namespace netclient {
namespace {

template <class T>
OrvaneQuaternion fromAxisAngle(const BasicOrvaneVector3<T>& axis, float angle) {
    float half = angle * 0.5f;
    // A quarter turn about +Y gives about (0, 0.7071, 0, 0.7071). A double axis is scaled in
    // double and rounded to float by the constructor.
    return OrvaneQuaternion(axis * static_cast<T>(OrvaneMath::Sin(half)), OrvaneMath::Cos(half));
}

// Expands the product with the rotation matrix without building one. The coefficients are computed
// in float and then widened to T, so a double point is multiplied and summed in double and large
// coordinates keep their digits.
template <class T>
BasicOrvaneVector3<T> rotate(const OrvaneQuaternion& q, const BasicOrvaneVector3<T>& p) {
    float x2 = q.X * 2, y2 = q.Y * 2, z2 = q.Z * 2;
    auto c = [](float v) { return static_cast<T>(v); };
    return {p.X * c(1 - (q.Y * y2 + q.Z * z2)) + p.Y * c(q.X * y2 - q.W * z2) + p.Z * c(q.X * z2 + q.W * y2),
            p.X * c(q.X * y2 + q.W * z2) + p.Y * c(1 - (q.X * x2 + q.Z * z2)) + p.Z * c(q.Y * z2 - q.W * x2),
            p.X * c(q.X * z2 - q.W * y2) + p.Y * c(q.Y * z2 + q.W * x2) + p.Z * c(1 - (q.X * x2 + q.Y * y2))};
}

}  // namespace

OrvaneQuaternion::OrvaneQuaternion(const OrvaneVector3& vectorPart, float scalarPart)
    : X(vectorPart.X), Y(vectorPart.Y), Z(vectorPart.Z), W(scalarPart) {}

OrvaneQuaternion::OrvaneQuaternion(const OrvaneVectorD3& vectorPart, float scalarPart)
    : X(static_cast<float>(vectorPart.X)),
      Y(static_cast<float>(vectorPart.Y)),
      Z(static_cast<float>(vectorPart.Z)),
      W(scalarPart) {}

OrvaneQuaternion OrvaneQuaternion::CreateFromAxisAngle(const OrvaneVector3& axis, float angle) {
    return fromAxisAngle(axis, angle);
}

OrvaneQuaternion OrvaneQuaternion::CreateFromAxisAngle(const OrvaneVectorD3& axis, float angle) {
    return fromAxisAngle(axis, angle);
}

// For a unit quaternion the trace is 4 * W * W - 1, so r is twice W and k turns differences such
// as M23 - M32 = 4 * X * W into components. The other branches do the same with the largest of X,
// Y and Z, which keeps r at 1 or more for a rotation matrix and the division well conditioned. A
// half turn about +Y has diagonal (-1, 1, -1): the trace is -1, the Y branch gets r = 2, and the
// result is (0, 1, 0, 0).
OrvaneQuaternion OrvaneQuaternion::CreateFromRotationMatrix(const OrvaneMatrix4x4& m) {
    float trace = m.M11 + m.M22 + m.M33;
    if (trace > 0) {
        float r = std::sqrt(trace + 1);
        float k = 0.5f / r;
        return {(m.M23 - m.M32) * k, (m.M31 - m.M13) * k, (m.M12 - m.M21) * k, r * 0.5f};
    }
    // Ties go to the earlier axis for X and to Z between Y and Z.
    if (m.M11 >= m.M22 && m.M11 >= m.M33) {
        float r = std::sqrt(1 + m.M11 - m.M22 - m.M33);
        float k = 0.5f / r;
        return {r * 0.5f, (m.M12 + m.M21) * k, (m.M13 + m.M31) * k, (m.M23 - m.M32) * k};
    }
    if (m.M22 > m.M33) {
        float r = std::sqrt(1 + m.M22 - m.M11 - m.M33);
        float k = 0.5f / r;
        return {(m.M21 + m.M12) * k, r * 0.5f, (m.M32 + m.M23) * k, (m.M31 - m.M13) * k};
    }
    float r = std::sqrt(1 + m.M33 - m.M11 - m.M22);
    float k = 0.5f / r;
    return {(m.M31 + m.M13) * k, (m.M32 + m.M23) * k, r * 0.5f, (m.M12 - m.M21) * k};
}

float OrvaneQuaternion::Length() const { return std::sqrt(LengthSquared()); }

float OrvaneQuaternion::LengthSquared() const { return X * X + Y * Y + Z * Z + W * W; }

float OrvaneQuaternion::Summ() const { return X + Y + Z + W; }

bool OrvaneQuaternion::IsZero() const { return X == 0 && Y == 0 && Z == 0 && W == 0; }

void OrvaneQuaternion::Normalize() {
    float inverse = 1 / Length();
    X *= inverse;
    Y *= inverse;
    Z *= inverse;
    W *= inverse;
}

OrvaneQuaternion OrvaneQuaternion::Conjugate() const { return {-X, -Y, -Z, W}; }

OrvaneQuaternion OrvaneQuaternion::Inverse() const {
    float squared = LengthSquared();
    // Divides by the squared length, not the length: (0, 0, 0, 2) becomes (0, 0, 0, 0.5), and
    // their product is the identity.
    return {-X / squared, -Y / squared, -Z / squared, W / squared};
}

float OrvaneQuaternion::Dot(const OrvaneQuaternion& q1, const OrvaneQuaternion& q2) {
    return q1.X * q2.X + q1.Y * q2.Y + q1.Z * q2.Z + q1.W * q2.W;
}

OrvaneQuaternion OrvaneQuaternion::Lerp(const OrvaneQuaternion& q1, const OrvaneQuaternion& q2, float t) {
    // q2 and -q2 are the same rotation, so subtracting on a negative dot product takes the shorter
    // way round. t is not clamped.
    OrvaneQuaternion blend = Dot(q1, q2) >= 0 ? q1 * (1 - t) + q2 * t : q1 * (1 - t) - q2 * t;
    blend.Normalize();
    return blend;
}

OrvaneQuaternion OrvaneQuaternion::Slerp(const OrvaneQuaternion& q1, const OrvaneQuaternion& q2, float t) {
    OrvaneQuaternion from = q1;
    OrvaneQuaternion to = q2;
    from.Normalize();
    to.Normalize();
    float cosine = Dot(from, to);
    if (cosine < 0) {
        // Flipping both the target and the cosine keeps the angle between them at 90 degrees or
        // less.
        to = -to;
        cosine = -cosine;
    }
    // Close rotations: the arc is too short for acos to be accurate, and a blend is then exact enough.
    if (cosine > 0.9995f) return Lerp(from, to, t);
    float angle = OrvaneMath::Acos(cosine) * t;
    // The part of to at right angles to from. Its length is the sine of the angle, at least about
    // 0.03 after the check above, so normalising it does not divide by almost nothing.
    OrvaneQuaternion across = to - from * cosine;
    across.Normalize();
    return from * OrvaneMath::Cos(angle) + across * OrvaneMath::Sin(angle);
}

// Compares components, not rotations: q and -q turn points alike but are unequal here.
bool OrvaneQuaternion::Equals(const OrvaneQuaternion& other) const {
    return X == other.X && Y == other.Y && Z == other.Z && W == other.W;
}

// The bracketed terms are the cross product of the vector parts, so swapping the operands
// generally changes the result.
OrvaneQuaternion operator*(const OrvaneQuaternion& q1, const OrvaneQuaternion& q2) {
    return {q1.X * q2.W + q1.W * q2.X + (q1.Y * q2.Z - q1.Z * q2.Y),
            q1.Y * q2.W + q1.W * q2.Y + (q1.Z * q2.X - q1.X * q2.Z),
            q1.Z * q2.W + q1.W * q2.Z + (q1.X * q2.Y - q1.Y * q2.X),
            q1.W * q2.W - (q1.X * q2.X + q1.Y * q2.Y + q1.Z * q2.Z)};
}

OrvaneVector3 operator*(const OrvaneQuaternion& q, const OrvaneVector3& p) { return rotate(q, p); }

OrvaneVectorD3 operator*(const OrvaneQuaternion& q, const OrvaneVectorD3& p) { return rotate(q, p); }

}  // namespace netclient
