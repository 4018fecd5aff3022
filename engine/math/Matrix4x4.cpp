/*
 * Builds, inverts and applies 4x4 transforms. Construction starts from the identity that a default
 * matrix holds, or from zero() where stray ones on the diagonal would do harm. lookAt goes through
 * trs, which in turn scales the matrix from rotate. inverse and determinant share one cofactor
 * expansion run in double, while products and point transforms stay in float. Row and column
 * accessors check their index before touching the array; operator() does not.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

void checkIndex(int index) {
    if (index < 0 || index > 3) throw std::out_of_range("Matrix4x4 row or column out of range");
}

// The 16 cofactors of a (column-major, like the matrix) in double, and the determinant from them.
struct Cofactors {
    // Stored already transposed: c[4] belongs to element a[1] and omits that element's row and
    // column, so dividing c by the determinant gives the inverse in the same layout.
    double c[16];
    double determinant;
};

Cofactors cofactors(const float* f) {
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = f[i];
    Cofactors r{};
    double* inv = r.c;
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // Expands along column 0 of the matrix, whose cofactors sit at 0, 4, 8 and 12 because of the
    // transposed storage.
    r.determinant = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    return r;
}

}  // namespace

Matrix4x4 Matrix4x4::trs(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 result = rotate(rotation);
    // Scaling columns equals multiplying by a scale matrix on the right, so scale acts before
    // rotation: scale.x = 2 doubles column 0, the turned X axis.
    for (int row = 0; row < 3; ++row) {
        result(row, 0) *= scale.x;
        result(row, 1) *= scale.y;
        result(row, 2) *= scale.z;
    }
    result.setColumn(3, Vector4(position, 1.0f));
    return result;
}

Matrix4x4 Matrix4x4::translate(Vector3 offset) {
    Matrix4x4 result;
    result.setColumn(3, Vector4(offset, 1.0f));
    return result;
}

// Needs a unit q, since the diagonal relies on the squares summing to 1. Each column is a turned
// axis: 90 degrees about Y has y = w = 0.7071, so yy and wy are 0.5 and column 2 becomes (1, 0,
// 0), taking +Z to +X.
Matrix4x4 Matrix4x4::rotate(Quaternion q) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r(0, 0) = 1.0f - 2.0f * (yy + zz);
    r(0, 1) = 2.0f * (xy - wz);
    r(0, 2) = 2.0f * (xz + wy);
    r(1, 0) = 2.0f * (xy + wz);
    r(1, 1) = 1.0f - 2.0f * (xx + zz);
    r(1, 2) = 2.0f * (yz - wx);
    r(2, 0) = 2.0f * (xz - wy);
    r(2, 1) = 2.0f * (yz + wx);
    r(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::scale(Vector3 factors) {
    Matrix4x4 r;
    r(0, 0) = factors.x;
    r(1, 1) = factors.y;
    r(2, 2) = factors.z;
    return r;
}

Matrix4x4 Matrix4x4::perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    float focal = static_cast<float>(1.0 / std::tan(static_cast<double>(fovDegrees) * math::kDeg2Rad * 0.5));
    float depth = farPlane - nearPlane;
    // Starts from zero because the identity's 1 at (3, 3) would be added to w, which must be the
    // view depth alone.
    Matrix4x4 r = zero();
    r(0, 0) = focal / aspect;
    r(1, 1) = focal;
    // These two entries make the later divide by w give -1 at near and 1 at far. With near 1 and
    // far 3 they are 2 and -3: z = 1 gives -1 / 1, and z = 3 gives 3 / 3.
    r(2, 2) = (farPlane + nearPlane) / depth;
    r(2, 3) = -2.0f * farPlane * nearPlane / depth;
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    Matrix4x4 r;
    // Each axis is scaled to a length of 2 and shifted to centre on 0: left 0 and right 10 give
    // 0.2 and -1, so x = 10 lands on 1. The bottom row stays that of the identity, so w remains 1.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (farPlane - nearPlane);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

Matrix4x4 Matrix4x4::lookAt(Vector3 from, Vector3 to, Vector3 up) {
    // When from equals to, lookRotation returns the identity, leaving a plain translation.
    return trs(from, Quaternion::lookRotation(to - from, up), Vector3::one());
}

Vector4 Matrix4x4::getColumn(int index) const {
    checkIndex(index);
    return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2], m[index * 4 + 3]};
}

Vector4 Matrix4x4::getRow(int index) const {
    checkIndex(index);
    return {m[index], m[index + 4], m[index + 8], m[index + 12]};
}

void Matrix4x4::setColumn(int index, Vector4 column) {
    checkIndex(index);
    for (int row = 0; row < 4; ++row) m[index * 4 + row] = column[row];
}

void Matrix4x4::setRow(int index, Vector4 row) {
    checkIndex(index);
    for (int col = 0; col < 4; ++col) m[col * 4 + index] = row[col];
}

Matrix4x4 Matrix4x4::inverse() const {
    Cofactors c = cofactors(m);
    // Products of four floats fit in a double, so a non-finite determinant means an infinite or
    // NaN element. A tiny one still inverts: a uniform scale of 1e-16 has about 1e-48 here,
    // although determinant() rounds that to 0 as a float.
    if (c.determinant == 0.0 || !std::isfinite(c.determinant)) return zero();
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i) result.m[i] = static_cast<float>(c.c[i] / c.determinant);
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) result(row, col) = (*this)(col, row);
    }
    return result;
}

float Matrix4x4::determinant() const { return static_cast<float>(cofactors(m).determinant); }

Vector3 Matrix4x4::multiplyPoint(Vector3 p) const {
    const Matrix4x4& a = *this;
    Vector3 result = multiplyPoint3x4(p);
    // For an affine matrix w is 1 and the result matches multiplyPoint3x4; for one from
    // perspective it is the point's view depth.
    float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    if (w == 0.0f) return result;
    return result / w;
}

Vector3 Matrix4x4::multiplyPoint3x4(Vector3 p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Treats d as having w = 0. Scale still applies, so a unit direction may come back with another
// length.
Vector3 Matrix4x4::multiplyVector(Vector3 d) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * d.x + a(0, 1) * d.y + a(0, 2) * d.z, a(1, 0) * d.x + a(1, 1) * d.y + a(1, 2) * d.z,
            a(2, 0) * d.x + a(2, 1) * d.y + a(2, 2) * d.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result = Matrix4x4::zero();
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            result(row, col) = sum;
        }
    }
    return result;
}

// Keeps w and does not divide by it, so a projection yields clip coordinates.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    Vector4 result;
    for (int row = 0; row < 4; ++row) {
        result[row] = a(row, 0) * v.x + a(row, 1) * v.y + a(row, 2) * v.z + a(row, 3) * v.w;
    }
    return result;
}

}  // namespace engine
