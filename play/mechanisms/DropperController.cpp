/*
 * Drops and re-holds a cube, with the kinematic flag of the cube's body as the record of whether
 * it is held. A respawn sets the flag and evaluates again; an evaluation that comes out on clears
 * it, pushes the cube and starts the coroutine that closes the flaps.
 */
#include "play/mechanisms/DropperController.h"

#include "engine/anim/TransformTweens.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace play {

void DropperController::awake() {
    if (cubeTransparency) spawned_ = cubeTransparency->CubeSpawned.subscribe([this] { OnCubeSpawned(); }, this);
    Actuator::awake();
}

void DropperController::onDestroy() {
    // The handler captures this, so it has to leave the event before the dropper is gone.
    if (cubeTransparency) cubeTransparency->CubeSpawned.unsubscribe(spawned_);
    Actuator::onDestroy();
}

engine::Vector3 DropperController::dropImpulse(engine::Vector3 forward, engine::Vector3 gravity, float maxDropSpeed) {
    // With maxDropSpeed 5, a forward along gravity gives a push of 5, a level one 2.5 and one
    // against gravity 0.
    const float along = gravity.sqrMagnitude() > 0.0f ? engine::Vector3::dot(forward, gravity.normalized()) : 0.0f;
    return forward * maxDropSpeed * ((along + 1.0f) / 2.0f);
}

void DropperController::Aktiv() {
    SpawnCube();
    if (meshRendererLighet) meshRendererLighet->setSharedMaterial(activeMaterial);
}

void DropperController::DeAktiv() {
    if (meshRendererLighet) meshRendererLighet->setSharedMaterial(inactiveMaterial);
}

void DropperController::SpawnCube() {
    engine::RigidBody* body = cubeTransparency ? cubeTransparency->rigidbody.get() : nullptr;
    // An on dropper is evaluated on every source event, so a cube already let go must not be
    // pushed again.
    if (!body || !body->isKinematic()) return;
    turnFlaps(kFlapsOpen);
    body->setKinematic(false);
    if (boxCollider) boxCollider->setEnabled(false);
    body->addForce(dropImpulse(transform().forward(), engine::Physics::gravity(), maxDropSpeed),
                   engine::ForceMode::Impulse);
    startCoroutine(closeHatch());
}

engine::Coroutine DropperController::closeHatch() {
    co_await engine::WaitForSeconds{kOpenSeconds};
    turnFlaps(engine::Vector3::zero());
    if (boxCollider) boxCollider->setEnabled(true);
}

void DropperController::OnCubeSpawned() {
    // Held first: SpawnCube, reached through OutputEvent, ignores a body that is not kinematic.
    if (engine::RigidBody* body = cubeTransparency ? cubeTransparency->rigidbody.get() : nullptr)
        body->setKinematic(true);
    OutputEvent();
}

void DropperController::turnFlaps(engine::Vector3 euler) {
    for (const engine::Ref<engine::Transform>& flap : animatedBones)
        if (flap) engine::tweenLocalEulerAngles(*flap, euler, rotationSpeed);
}

}  // namespace play
