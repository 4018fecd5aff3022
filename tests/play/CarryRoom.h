#pragma once
// The player of the play scene with its carrying: a headless physics world with a floor, the real player body, its
// camera at eye height looking along +Z, its portal crossing, and Interactions on the player (reach 3; every layer
// usable but the carried one and the portals' surfaces and trigger boxes, which have their own layers). Bodies are made
// the way the carriable templates make them.

#include <memory>
#include <string>

#include "PlayerWorld.h"
#include "PortalBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "play/carrying/CubeTransperent.h"
#include "play/carrying/Interactions.h"

namespace playtest {

class CarryRoom {
public:
    CarryRoom();

    PlayerWorld w;
    engine::Camera& eye;
    engine::Animator& gunAnimator;
    play::Interactions& carrying;
    std::shared_ptr<engine::PhysicsMaterial> grabMaterial = std::make_shared<engine::PhysicsMaterial>();

    // A carriable body tagged "Take": a 0.5 box with a rigid body floating without gravity.
    engine::RigidBody& body(const std::string& name, engine::Vector3 position, int layer = 0);
    // The same with its dissolving (materials with "_Cutoff", the dissolve effect, dissolve step `speed`).
    play::CubeTransperent& dissolving(const std::string& name, engine::Vector3 position, float speed = 0.1f);
    // A trigger volume of full size `size`, tagged and named.
    engine::BoxCollider& volume(const std::string& name, const std::string& tag, engine::Vector3 position,
                                engine::Vector3 size = {1, 1, 1});
    engine::Vector3 eyePosition() const { return eye.transform().position(); }
};

}  // namespace playtest
