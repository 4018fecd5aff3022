#pragma once
// A view into the scene. Camera space has the camera at the origin looking along +Z with +Y up (left-handed,
// like the world); viewport coordinates run from (0, 0) at the bottom-left of the camera's rectangle to
// (1, 1) at its top-right; screen coordinates are pixels of the target (the screen, or the target texture)
// from its bottom-left. In both, z is the distance in front of the camera along its forward direction.
// Enabled cameras of active objects are drawn every frame by the render system (in the order it gives).

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Frustum.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    static constexpr int kEverything = ~0;

    // The first enabled camera of an active object tagged "MainCamera" in the current runtime, or null.
    static Camera* main();

    // Vertical field of view in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float distance) { near_ = distance; }
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float distance) { far_ = distance; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color color) { background_ = color; }
    // Bit n set: objects on layer n are drawn.
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    // Where the camera draws: this texture, or the screen when null.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void setTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }
    // The part of the target drawn into, in viewport units of the whole target (0, 0, 1, 1: all of it).
    Rect rect() const { return rect_; }
    void setRect(Rect rect) { rect_ = rect; }

    ENGINE_REFLECT(Camera, (fieldOfView, setFieldOfView), (nearClipPlane, setNearClipPlane),
                   (farClipPlane, setFarClipPlane), (clearFlags, setClearFlags), (backgroundColor, setBackgroundColor),
                   (cullingMask, setCullingMask), (depth, setDepth), (rect, setRect))

    // rect() in pixels of the target.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // pixelWidth / pixelHeight (1 while the height is 0).
    float aspect() const;

    // The projection: one set with setProjectionMatrix, else the perspective of field of view, aspect,
    // near and far.
    Matrix4x4 projectionMatrix() const;
    // Uses m until resetProjectionMatrix.
    void setProjectionMatrix(const Matrix4x4& m);
    void resetProjectionMatrix() { customProjection_ = false; }
    // World to camera space: the inverse of the camera's position and rotation (its scale is ignored).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // The current projection with its near plane replaced by clipPlane, given in camera space (see
    // obliqueProjection); the projection unchanged when the plane cannot serve as a near plane.
    Matrix4x4 calculateObliqueMatrix(Vector4 clipPlane) const;
    // The six planes of the view volume in world space (with an oblique projection, its near plane).
    Frustum frustum() const;

    // Points in the camera plane (z 0) have no projection and give infinities.
    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 screenToWorldPoint(Vector3 screen) const;
    Vector3 screenToViewportPoint(Vector3 screen) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;
    // The ray from the near plane through a viewport or screen point (its z is ignored), along the line of
    // sight through that point.
    Ray viewportPointToRay(Vector3 viewport) const;
    Ray screenPointToRay(Vector3 screen) const;

    // Draws the camera now (with its image effects) into its target, whether it is enabled or not.
    void render();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // The camera-space point at depth z on the line of sight through a viewport point.
    Vector3 viewportToCameraPoint(Vector3 viewport) const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_ = Color::black();
    int cullingMask_ = kEverything;
    float depth_ = 0.0f;
    std::shared_ptr<RenderTexture> target_;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    bool customProjection_ = false;
    Matrix4x4 projection_;
};

}  // namespace engine
