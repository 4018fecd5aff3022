#pragma once
// A 4x4 single-precision matrix, entries row by row. Row-vector convention: a point is the row vector p times the
// matrix, so translation sits in M41, M42, M43. Builders take radians.

#include <any>
#include <cstdint>

#include "netclient/math/OrvaneVector3.h"

namespace netclient {

class OrvaneQuaternion;

class OrvaneMatrix4x4 {
public:
    static const OrvaneMatrix4x4 Identity;

    float M11 = 0, M12 = 0, M13 = 0, M14 = 0;
    float M21 = 0, M22 = 0, M23 = 0, M24 = 0;
    float M31 = 0, M32 = 0, M33 = 0, M34 = 0;
    float M41 = 0, M42 = 0, M43 = 0, M44 = 0;

    constexpr OrvaneMatrix4x4() = default;
    constexpr OrvaneMatrix4x4(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24,
                              float m31, float m32, float m33, float m34, float m41, float m42, float m43, float m44)
        : M11(m11),
          M12(m12),
          M13(m13),
          M14(m14),
          M21(m21),
          M22(m22),
          M23(m23),
          M24(m24),
          M31(m31),
          M32(m32),
          M33(m33),
          M34(m34),
          M41(m41),
          M42(m42),
          M43(m43),
          M44(m44) {}

    // Every entry exactly equal to Identity's.
    bool IsIdentity() const;
    // The upper three entries of column 1 to 4.
    OrvaneVector3 Col0() const;
    OrvaneVector3 Col1() const;
    OrvaneVector3 Col2() const;
    OrvaneVector3 Col3() const;
    // The first three entries of row 1 to 4.
    OrvaneVector3 Row0() const;
    OrvaneVector3 Row1() const;
    OrvaneVector3 Row2() const;
    OrvaneVector3 Row3() const;

    static OrvaneMatrix4x4 CreateRotationX(float radians);
    // The rotation about the axis through centerPoint.
    static OrvaneMatrix4x4 CreateRotationX(float radians, const OrvaneVector3& centerPoint);
    static OrvaneMatrix4x4 CreateRotationY(float radians);
    static OrvaneMatrix4x4 CreateRotationY(float radians, const OrvaneVector3& centerPoint);
    static OrvaneMatrix4x4 CreateRotationZ(float radians);
    static OrvaneMatrix4x4 CreateRotationZ(float radians, const OrvaneVector3& centerPoint);
    // The rotation of q, which is not normalised first; the zero quaternion gives the identity.
    static OrvaneMatrix4x4 CreateFromQuaternion(const OrvaneQuaternion& q);
    static OrvaneMatrix4x4 CreateRotation(const OrvaneQuaternion& q);
    // A view matrix looking from currentPosition at targetPosition.
    [[deprecated("it works incorrectly")]] static OrvaneMatrix4x4 CreateLookAt(const OrvaneVector3& currentPosition,
                                                                               const OrvaneVector3& targetPosition,
                                                                               const OrvaneVector3& upVector);

    // Exact equality of all sixteen entries (NaN differs from itself).
    bool Equals(const OrvaneMatrix4x4& other) const;
    static bool Equals(const OrvaneMatrix4x4& value1, const OrvaneMatrix4x4& value2);
    // False unless object holds a matrix; then as Equals(other).
    bool Equals(const std::any& object) const;
    // The wrapping sum of the entries' hashes.
    std::int32_t GetHashCode() const;

    friend OrvaneMatrix4x4 operator*(const OrvaneMatrix4x4& m1, const OrvaneMatrix4x4& m2);
    friend OrvaneMatrix4x4 operator*(const OrvaneMatrix4x4& m, float s);
    friend bool operator==(const OrvaneMatrix4x4& a, const OrvaneMatrix4x4& b) { return a.Equals(b); }
    friend bool operator!=(const OrvaneMatrix4x4& a, const OrvaneMatrix4x4& b) { return !a.Equals(b); }
};

inline constexpr OrvaneMatrix4x4 OrvaneMatrix4x4::Identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

}  // namespace netclient
