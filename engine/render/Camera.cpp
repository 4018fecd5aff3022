/*
 * Converts points between world, camera, viewport and screen space, and lists the camera with the
 * render system while it is enabled. World-to-screen conversions and their reverse pass through
 * viewport space, so the camera's rectangle matters only in the last or first step. Matrices are
 * built from the transform and fields on each call, so a moved camera or resized target takes
 * effect at once.
 */
#include "engine/render/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/render/ObliqueProjection.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

Camera* Camera::main() { return RenderSystem::current().mainCamera(); }

// The target's size is read on each call: an 800 x 600 texture with rect (0.5, 0, 0.5, 1) gives
// (400, 0, 400, 600).
Rect Camera::pixelRect() const {
    float width, height;
    if (target_) {
        width = static_cast<float>(target_->width());
        height = static_cast<float>(target_->height());
    } else {
        const RenderBackend& backend = runtime().system<RenderSystem>().backend();
        width = static_cast<float>(backend.screenWidth());
        height = static_cast<float>(backend.screenHeight());
    }
    return {rect_.x * width, rect_.y * height, rect_.width * width, rect_.height * height};
}

int Camera::pixelWidth() const { return math::roundToInt(pixelRect().width); }

int Camera::pixelHeight() const { return math::roundToInt(pixelRect().height); }

float Camera::aspect() const {
    Rect pixels = pixelRect();
    return pixels.height == 0.0f ? 1.0f : pixels.width / pixels.height;
}

Matrix4x4 Camera::projectionMatrix() const {
    // A custom matrix is used untouched, so field of view, aspect, near and far do not affect it.
    if (customProjection_) return projection_;
    return Matrix4x4::perspective(fieldOfView_, aspect(), near_, far_);
}

void Camera::setProjectionMatrix(const Matrix4x4& m) {
    projection_ = m;
    customProjection_ = true;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The right-hand matrix applies first: the camera's position must move to the origin before
    // the rotation is undone. With an unrotated camera at (0, 0, -10), the world origin becomes
    // (0, 0, 10).
    return Matrix4x4::rotate(Quaternion::inverse(transform().rotation())) *
           Matrix4x4::translate(-transform().position());
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return Matrix4x4::trs(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4x4 Camera::calculateObliqueMatrix(Vector4 clipPlane) const {
    return obliqueProjection(projectionMatrix(), clipPlane);
}

Frustum Camera::frustum() const { return Frustum::fromMatrix(projectionMatrix() * worldToCameraMatrix()); }

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().multiplyPoint3x4(world);
    Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    // Dividing by w gives -1 to 1 across the view, which is remapped to 0 to 1; z stays the
    // camera-space distance so that viewportToWorldPoint can reverse the conversion.
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::viewportToCameraPoint(Vector3 viewport) const {
    Matrix4x4 inverse = projectionMatrix().inverse();
    float x = viewport.x * 2.0f - 1.0f, y = viewport.y * 2.0f - 1.0f;
    // Both ends of the line of sight through the point; it is the same line whatever the depth row.
    Vector3 nearEnd = inverse.multiplyPoint({x, y, -1.0f});
    Vector3 farEnd = inverse.multiplyPoint({x, y, 1.0f});
    float span = farEnd.z - nearEnd.z;
    // Ends at equal depth leave nothing to interpolate along, and dividing by the span would fail.
    if (span == 0.0f) return nearEnd;
    // The fraction is not clamped, so depths before the near end or beyond the far end extrapolate
    // along the same line.
    return nearEnd + (farEnd - nearEnd) * ((viewport.z - nearEnd.z) / span);
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    return cameraToWorldMatrix().multiplyPoint3x4(viewportToCameraPoint(viewport));
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

Vector3 Camera::screenToWorldPoint(Vector3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
    Rect pixels = pixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
    Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Ray Camera::viewportPointToRay(Vector3 viewport) const {
    // near_ and far_ replace the caller's z, even under a custom projection.
    Vector3 from = viewportToWorldPoint({viewport.x, viewport.y, near_});
    Vector3 to = viewportToWorldPoint({viewport.x, viewport.y, far_});
    return Ray(from, to - from);
}

Ray Camera::screenPointToRay(Vector3 screen) const { return viewportPointToRay(screenToViewportPoint(screen)); }

void Camera::render() { runtime().system<RenderSystem>().renderCamera(*this); }

void Camera::onEnable() { runtime().system<RenderSystem>().add(*this); }

void Camera::onDisable() { runtime().system<RenderSystem>().remove(*this); }

}  // namespace engine
