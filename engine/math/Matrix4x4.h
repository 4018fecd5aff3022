#pragma once
// A 4x4 transform for column vectors: M * v, so (A * B) * v applies B first. Stored column-major: m[col * 4
// + row], the translation in m[12..14]. Projections map view space (+Z forward, left-handed) to clip space
// with x, y and z each in [-1, 1] after the divide, near plane at z = -1.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    // The identity.
    constexpr Matrix4x4() = default;

    static constexpr Matrix4x4 identity() { return {}; }
    static constexpr Matrix4x4 zero() {
        Matrix4x4 result;
        for (float& value : result.m) value = 0.0f;
        return result;
    }
    // Translation, then rotation, then scale as one matrix: trs(t, r, s) * p == t + r * scale(s, p).
    static Matrix4x4 trs(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 translate(Vector3 offset);
    // The rotation matrix of a unit quaternion.
    static Matrix4x4 rotate(Quaternion rotation);
    static Matrix4x4 scale(Vector3 factors);
    // Perspective projection with a vertical field of view in degrees; near and far are positive distances.
    // aspect = width / height. Degenerate arguments (near == far, aspect 0) give infinities.
    static Matrix4x4 perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);
    // Orthographic projection of the box [left, right] x [bottom, top] x [near, far].
    static Matrix4x4 ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    // The object-to-world matrix of something at from facing to with its up towards up (its inverse is a
    // camera's view matrix).
    static Matrix4x4 lookAt(Vector3 from, Vector3 to, Vector3 up);

    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

    Vector4 getColumn(int index) const;
    Vector4 getRow(int index) const;
    void setColumn(int index, Vector4 column);
    void setRow(int index, Vector4 row);

    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    // The point transformed with the projective divide by the resulting w (no divide when w is 0).
    Vector3 multiplyPoint(Vector3 point) const;
    // The point transformed by an affine matrix: the bottom row is ignored, so no divide.
    Vector3 multiplyPoint3x4(Vector3 point) const;
    // The direction transformed by the upper 3x3 block: no translation.
    Vector3 multiplyVector(Vector3 direction) const;

    // Exact comparison of every element.
    bool operator==(const Matrix4x4&) const = default;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);

}  // namespace engine
