#include "engine/render/ObliqueProjection.h"

namespace engine {

namespace {

float signOf(float value) {
    if (value > 0.0f) return 1.0f;
    if (value < 0.0f) return -1.0f;
    return 0.0f;
}

}  // namespace

Matrix4x4 obliqueProjection(const Matrix4x4& projection, Vector4 clipPlane) {
    if (clipPlane.xyz().sqrMagnitude() == 0.0f || !(clipPlane.w < 0.0f)) return projection;
    Matrix4x4 inverse = projection.inverse();
    // The clip-space corner of the view volume furthest along the plane's normal, taken back to camera space.
    Vector4 planeInClip = inverse.transpose() * clipPlane;
    Vector4 corner = inverse * Vector4(signOf(planeInClip.x), signOf(planeInClip.y), 1.0f, 1.0f);
    float along = Vector4::dot(clipPlane, corner);
    if (along == 0.0f) return projection;
    Vector4 wRow = projection.getRow(3);
    // Near: depth row + w row = scaled plane. Far (w row - depth row) then holds the corner.
    Matrix4x4 result = projection;
    result.setRow(2, clipPlane * (2.0f * Vector4::dot(wRow, corner) / along) - wRow);
    return result;
}

}  // namespace engine
