#pragma once
// One of the pair of portals. Open, it shows its closed image until its partner opens too; linked, its surface
// shows what its view camera sees behind the partner, the player's capsule walks through the wall cells in its
// trigger box, and loose bodies pass with a clone shown on the far side while they are inside the opening.
// Closing either portal unlinks both.

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"

namespace play {

class PortalPassage;

class Portal : public engine::Behaviour {
public:
    // One body inside the opening.
    struct _portalCesh {
        engine::Ref<engine::GameObject> CeshOriginal;
        engine::Ref<engine::GameObject> CeshClon;  // mesh and materials only, hidden until needed
        engine::Ref<engine::Collider> Collider;
        engine::Vector3 lastpos;
    };

    engine::Ref<Portal> OtherPortal;
    std::vector<engine::Ref<engine::Collider>> CollidersIgnore;  // wall cells inside the trigger box
    engine::Ref<engine::Collider> PlayerTarget;
    engine::Vector3 ScaleTrigger{1.0f, 1.5f, 1.0f};
    // Reaches a little behind the opening, into the wall it stands on.
    engine::Vector3 TransformTrigger{0.0f, 0.0f, 0.4f};
    engine::Ref<engine::Camera> Cam;
    int PortalID = 0;
    int OtherPortalID = 1;
    std::shared_ptr<engine::RenderTexture> RenderTexture;
    engine::Ref<engine::MeshRenderer> Mesh;
    engine::Ref<engine::Camera> PlayerCam;
    float zPosMin = 0.02f;
    engine::Ref<engine::GameObject> meshTarget;
    engine::AudioClipRef TeleportClip;
    std::vector<_portalCesh> portalCesh;
    engine::Tween tweenerScale;
    engine::Tween TweenSharedMaterial;

    ENGINE_REFLECT(Portal, ScaleTrigger, TransformTrigger, Cam, PortalID, OtherPortalID, Mesh, zPosMin, meshTarget,
                   TeleportClip)

    // Surface parameter: 1 shows the closed image, 0 the view.
    static constexpr const char* kCutoff = "_CutofColor";
    static constexpr float kCloneDepth = 0.7f;

    // The view texture's side for a stored screen side and resolution step: divided by 1 + 0.25 per step.
    static int ViewTextureSide(int storedSide, int resolutionTarget);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void fixedUpdate() override;
    void lateUpdate() override;

    // A new view texture sized from the resolution preferences; the one it replaces is released.
    void RTGeneration();
    // The opening steps: appear, link with an open partner, close the partner when opened on top of it.
    void Opening();
    void ActivPortal();
    void RenderActiv();
    void OtherCloseImage();
    void ClosePortals();
    void CollisionPlayerAply();
    // Places the view camera for the player camera's pose seen through this portal.
    void RenderCamPos();
    void nearClipPlane();
    void PlayerTeleportation();
    void PhysicObject();
    void ClonCreate(engine::Collider& collider);
    void CeshClonSetPos(engine::GameObject& clone, const engine::Transform& body) const;
    // Moves a body in the opening to the partner, turning its velocity.
    void tpGrab(engine::Collider& collider, engine::RigidBody& body);
    engine::Coroutine Collision();
    // The look rotation of the matrix's forward (third column) with its up (second column).
    static engine::Quaternion QuaternionFromMatrix(const engine::Matrix4x4& m);

    bool linked() const { return static_cast<bool>(OtherPortal); }
    engine::Vector3 TriggerCenter() const;
    engine::Vector3 TriggerHalfExtents() const;
    // The mapping from this portal through its partner; only while linked.
    PortalPassage Passage() const;

private:
    Portal* partner() const;
    std::vector<engine::Collider*> inTriggerBox(std::uint32_t layerMask) const;
    void ignoreWalls(engine::Collider& body, const std::vector<engine::Ref<engine::Collider>>& walls, bool ignore);
    void removeCache(const engine::Collider& collider);
    bool cached(const engine::Collider& collider) const;
    // A loose body entering the opening: it passes the walls around it and gets a clone.
    void admitBody(engine::Collider& body);
    std::shared_ptr<engine::Material> surfaceMaterial() const;
    void fadeCutoff(float to, float duration);

    engine::Event<>::Handle resolutionHandle_ = 0;
    bool started_ = false;
};

}  // namespace play
