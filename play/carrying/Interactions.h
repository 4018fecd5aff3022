#pragma once
// The player's use action: pulls levers, pulses post buttons, picks up carriable bodies, holds the carried body in
// front of the view (also through an open portal pair, following the view into the partner's camera) and drops it.
// Lives on the player object; the player body, the portals and the lifts read what it carries.

#include <cstdint>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"

namespace play {

class Portal;

class Interactions : public engine::Behaviour {
public:
    // Above this player speed the hold gain follows the player, so a fast player does not leave the body behind.
    static constexpr float kFastPlayerSpeed = 8.0f;
    static constexpr float kHoldGain = 20.0f;
    static constexpr float kTurnGain = 10.0f;
    // The layer a carried body is on: ray casts do not see it.
    static constexpr int kCarriedLayer = 2;

    engine::InputAction GrabInput{"GrabInput", engine::InputAction::Type::Button};
    engine::Ref<engine::Button> InteractionsButton;  // shown while something can be used or is carried
    float InteractionsDist = 3.0f;
    engine::RaycastHit hit;
    engine::Ref<engine::Camera> cam;
    float grabRezerv = 0.6f;
    std::uint32_t PortalLayer = 0;
    std::uint32_t GrabLayer = 0;
    std::shared_ptr<engine::PhysicsMaterial> GrabColliderMaterial;
    engine::Ref<engine::GameObject> GrabObject;  // empty while nothing is carried
    engine::Ref<engine::Collider> GrabCollider;
    engine::Ref<engine::RigidBody> rbGrab;
    engine::Vector3 hitTarget;
    // The player's carrying, registered when it wakes; absent once it is destroyed.
    static engine::Ref<Interactions> interactions;
    engine::Ref<engine::Animator> PortalGunAnimator;  // bool "Grab" while carrying
    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<engine::AudioSource> audioSource;  // the hum while carrying
    engine::Ref<engine::Camera> cameraLast;

    ENGINE_REFLECT(Interactions, InteractionsButton, InteractionsDist, cam, grabRezerv, PortalLayer, GrabLayer,
                   GrabColliderMaterial, PortalGunAnimator, particleSystem, audioSource)

    Interactions();

    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    // The use button's visibility.
    void update() override;
    // The hold step while something is carried.
    void fixedUpdate() override;

    // The use action: drops what is carried, or uses what the view centre aims at within reach (lever toggle,
    // post-button pulse, pick-up). Aiming at nothing usable does nothing.
    void InteractionsPress();
    // One hold step: aims the hold point (through a portal the view passes), hands the body over when the view
    // changed sides, and drives the body's velocities toward the hold point and the view's yaw and roll.
    void Grab();

    // The hold gain for a player moving at `playerSpeed`.
    static float HoldGain(float playerSpeed);

private:
    void drop();
    void pickUp(engine::Collider& collider);
    void use(engine::GameObject& lever);
    bool aimAtUsable(engine::RaycastHit& out) const;
    void setCarryEffects(bool on);
    engine::Collider* playerCapsule() const;
    float playerSpeed() const;

    engine::Event<engine::InputAction&>::Handle pressHandle_ = 0;
    engine::Event<>::Handle buttonHandle_ = 0;
};

}  // namespace play
