/*
 * Builds rotation and view matrices, and compares, hashes and multiplies matrices. Points are row
 * vectors on the left, so row 1 of a rotation is where +X lands, row 2 where +Y lands, and row 4
 * holds the offset. The rotations about a centre start from the plain rotation and then fill in
 * row 4. Comparison, hashing and both products reach the named fields through one table of member
 * pointers, whose row order the index arithmetic relies on.
 */
#include "netclient/math/OrvaneMatrix4x4.h"

#include "netclient/math/LookAxes.h"
#include "netclient/math/OrvaneMath.h"
#include "netclient/math/OrvaneQuaternion.h"
#include "netclient/math/ValueHash.h"

namespace netclient {
namespace {

using Entry = float OrvaneMatrix4x4::*;

// The entries in row order, so that loops can address them by row and column.
constexpr Entry kEntries[16] = {
    &OrvaneMatrix4x4::M11, &OrvaneMatrix4x4::M12, &OrvaneMatrix4x4::M13, &OrvaneMatrix4x4::M14,
    &OrvaneMatrix4x4::M21, &OrvaneMatrix4x4::M22, &OrvaneMatrix4x4::M23, &OrvaneMatrix4x4::M24,
    &OrvaneMatrix4x4::M31, &OrvaneMatrix4x4::M32, &OrvaneMatrix4x4::M33, &OrvaneMatrix4x4::M34,
    &OrvaneMatrix4x4::M41, &OrvaneMatrix4x4::M42, &OrvaneMatrix4x4::M43, &OrvaneMatrix4x4::M44,
};

// Rows and columns count from 0 here, while the field names count from 1: entry(m, 3, 0) reads
// index 12, which is M41.
float entry(const OrvaneMatrix4x4& m, int row, int column) { return m.*kEntries[row * 4 + column]; }

// The builders unpack this by position with auto [c, s], so the cosine must stay the first field.
struct CosSin {
    float c;
    float s;
};

CosSin cosSin(float radians) { return {OrvaneMath::Cos(radians), OrvaneMath::Sin(radians)}; }

}  // namespace

// The comparison has no tolerance: a rounding error left in one entry makes this false, although
// -0 still counts as 0.
bool OrvaneMatrix4x4::IsIdentity() const { return Equals(Identity); }

OrvaneVector3 OrvaneMatrix4x4::Col0() const { return {M11, M21, M31}; }
OrvaneVector3 OrvaneMatrix4x4::Col1() const { return {M12, M22, M32}; }
OrvaneVector3 OrvaneMatrix4x4::Col2() const { return {M13, M23, M33}; }
OrvaneVector3 OrvaneMatrix4x4::Col3() const { return {M14, M24, M34}; }
OrvaneVector3 OrvaneMatrix4x4::Row0() const { return {M11, M12, M13}; }
OrvaneVector3 OrvaneMatrix4x4::Row1() const { return {M21, M22, M23}; }
OrvaneVector3 OrvaneMatrix4x4::Row2() const { return {M31, M32, M33}; }
OrvaneVector3 OrvaneMatrix4x4::Row3() const { return {M41, M42, M43}; }

OrvaneMatrix4x4 OrvaneMatrix4x4::CreateRotationX(float radians) {
    auto [c, s] = cosSin(radians);
    OrvaneMatrix4x4 m;
    m.M11 = 1;
    m.M22 = c;
    // Row 2 is the image of +Y, here (0, c, s), so a positive angle turns +Y towards +Z.
    m.M23 = s;
    m.M32 = -s;
    m.M33 = c;
    m.M44 = 1;
    return m;
}

OrvaneMatrix4x4 OrvaneMatrix4x4::CreateRotationX(float radians, const OrvaneVector3& centerPoint) {
    auto [c, s] = cosSin(radians);
    OrvaneMatrix4x4 m = CreateRotationX(radians);
    // Turning about a centre C is (p - C) * R + C, which equals p * R + (C - C * R). Row 4 is that
    // last bracket; its X part is 0 because this rotation leaves X alone.
    m.M42 = centerPoint.Y * (1 - c) + centerPoint.Z * s;
    m.M43 = centerPoint.Z * (1 - c) - centerPoint.Y * s;
    return m;
}

OrvaneMatrix4x4 OrvaneMatrix4x4::CreateRotationY(float radians) {
    auto [c, s] = cosSin(radians);
    OrvaneMatrix4x4 m;
    m.M11 = c;
    // The minus sign sits above the diagonal here, unlike in the X and Z rotations: +X goes to (c,
    // 0, -s) and +Z to (s, 0, c), so a positive angle turns +Z towards +X.
    m.M13 = -s;
    m.M22 = 1;
    m.M31 = s;
    m.M33 = c;
    m.M44 = 1;
    return m;
}

OrvaneMatrix4x4 OrvaneMatrix4x4::CreateRotationY(float radians, const OrvaneVector3& centerPoint) {
    auto [c, s] = cosSin(radians);
    OrvaneMatrix4x4 m = CreateRotationY(radians);
    m.M41 = centerPoint.X * (1 - c) - centerPoint.Z * s;
    m.M43 = centerPoint.Z * (1 - c) + centerPoint.X * s;
    return m;
}

OrvaneMatrix4x4 OrvaneMatrix4x4::CreateRotationZ(float radians) {
    auto [c, s] = cosSin(radians);
    OrvaneMatrix4x4 m;
    m.M11 = c;
    // A positive angle turns +X towards +Y.
    m.M12 = s;
    m.M21 = -s;
    m.M22 = c;
    m.M33 = 1;
    m.M44 = 1;
    return m;
}

OrvaneMatrix4x4 OrvaneMatrix4x4::CreateRotationZ(float radians, const OrvaneVector3& centerPoint) {
    auto [c, s] = cosSin(radians);
    OrvaneMatrix4x4 m = CreateRotationZ(radians);
    // For a half turn about (2, 0, 0), c is -1 and s about 0, so M41 is 4 and the point (3, 0, 0)
    // goes to -3 + 4 = 1 on X.
    m.M41 = centerPoint.X * (1 - c) + centerPoint.Y * s;
    m.M42 = centerPoint.Y * (1 - c) - centerPoint.X * s;
    return m;
}

// Each term is a product of two components, so q and -q give the same matrix. The formula is a
// pure rotation only for a unit q.
OrvaneMatrix4x4 OrvaneMatrix4x4::CreateFromQuaternion(const OrvaneQuaternion& q) {
    float x = q.X, y = q.Y, z = q.Z, w = q.W;
    return {1 - 2 * (y * y + z * z),
            2 * (x * y + z * w),
            2 * (z * x - y * w),
            0,
            2 * (x * y - z * w),
            1 - 2 * (z * z + x * x),
            2 * (y * z + x * w),
            0,
            2 * (z * x + y * w),
            2 * (y * z - x * w),
            1 - 2 * (y * y + x * x),
            0,
            0,
            0,
            0,
            1};
}

OrvaneMatrix4x4 OrvaneMatrix4x4::CreateRotation(const OrvaneQuaternion& q) { return CreateFromQuaternion(q); }

OrvaneMatrix4x4 OrvaneMatrix4x4::CreateLookAt(const OrvaneVector3& currentPosition, const OrvaneVector3& targetPosition,
                                              const OrvaneVector3& upVector) {
    // The axes fill the columns, so a row vector times this matrix yields its dot product with
    // each axis. Row 4 subtracts the eye's own dot products, which puts the eye at the origin.
    auto [x, y, z] = lookAxes(currentPosition, targetPosition, upVector);
    return {x.X,
            y.X,
            z.X,
            0,
            x.Y,
            y.Y,
            z.Y,
            0,
            x.Z,
            y.Z,
            z.Z,
            0,
            -x.Dot(currentPosition),
            -y.Dot(currentPosition),
            -z.Dot(currentPosition),
            1};
}

bool OrvaneMatrix4x4::Equals(const OrvaneMatrix4x4& other) const {
    for (Entry e : kEntries)
        if (this->*e != other.*e) return false;
    return true;
}

bool OrvaneMatrix4x4::Equals(const OrvaneMatrix4x4& value1, const OrvaneMatrix4x4& value2) {
    return value1.Equals(value2);
}

bool OrvaneMatrix4x4::Equals(const std::any& object) const {
    // The pointer form of any_cast returns null for an empty object or another type instead of
    // throwing.
    const auto* other = std::any_cast<OrvaneMatrix4x4>(&object);
    return other != nullptr && Equals(*other);
}

std::int32_t OrvaneMatrix4x4::GetHashCode() const {
    // Summed unsigned because signed overflow is undefined. The sum ignores position, so a matrix
    // and its transpose hash alike.
    std::uint32_t sum = 0;
    for (Entry e : kEntries) sum += static_cast<std::uint32_t>(floatHash(this->*e));
    return static_cast<std::int32_t>(sum);
}

OrvaneMatrix4x4 operator*(const OrvaneMatrix4x4& m1, const OrvaneMatrix4x4& m2) {
    // A separate result keeps the operands intact while they are still being read. With row
    // vectors, p * (m1 * m2) applies m1 first, the reverse of the quaternion product's order.
    OrvaneMatrix4x4 product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = entry(m1, row, 0) * entry(m2, 0, column);
            for (int k = 1; k < 4; ++k) sum += entry(m1, row, k) * entry(m2, k, column);
            product.*kEntries[row * 4 + column] = sum;
        }
    }
    return product;
}

OrvaneMatrix4x4 operator*(const OrvaneMatrix4x4& m, float s) {
    OrvaneMatrix4x4 scaled;
    // Scales M44 and the offset row too, not just the rotation part.
    for (Entry e : kEntries) scaled.*e = m.*e * s;
    return scaled;
}

}  // namespace netclient
