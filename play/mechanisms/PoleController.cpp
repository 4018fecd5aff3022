/*
 * Shows or hides the barrier and turns its flaps on each evaluation, and fits its length to the
 * wall behind after the first one. The fit does not depend on the on state, so a field that starts
 * hidden already has its length when it is shown.
 */
#include "play/mechanisms/PoleController.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace play {
namespace {

void show(engine::Component* part, bool shown) {
    if (part) part->gameObject().setActive(shown);
}

void reachBack(engine::BoxCollider* collider, float distance) {
    if (!collider) return;
    const engine::Vector3 center = collider->center();
    const engine::Vector3 size = collider->size();
    // Moving the centre by half the added length keeps the front face in place: centre 0, size 1
    // and distance 10 give centre -5 and size 11, with the front still at 0.5.
    collider->setCenter({center.x, center.y, center.z - distance / 2.0f});
    collider->setSize({size.x, size.y, size.z - distance});
}

}  // namespace

void PoleController::EventSignature() {
    Actuator::EventSignature();
    GenerationFinish();
}

void PoleController::raise(bool on) {
    show(LR.get(), on);
    show(Collider.get(), on);
    show(ColliderPortalNormalize.get(), on);
    const std::array<std::pair<engine::Transform*, engine::Vector3>, 4> poses{{
        {DoorBound1.get(), on ? kFlap1Out : kFlap1In},
        {DoorBoundEnd1.get(), on ? kFlap1Out : kFlap1In},
        {DoorBound2.get(), on ? kFlap2Out : kFlap2In},
        {DoorBoundEnd2.get(), on ? kFlap2Out : kFlap2In},
    }};
    for (std::size_t i = 0; i < poses.size(); ++i) {
        // An earlier turn of the same flap must end first, or two motions would drive one
        // rotation.
        flaps_[i].kill();
        if (poses[i].first) flaps_[i] = engine::tweenLocalEulerAngles(*poses[i].first, poses[i].second, Speed);
    }
}

void PoleController::GenerationFinish() {
    const engine::Vector3 forward = transform().forward();
    // With the pole at z 0 facing +z and a wall at z -10, the ray starts at -0.2 and hits at
    // distance 9.8; the marker lands at -9.865 and the line runs from -0.2 to -9.8.
    const engine::Vector3 origin = transform().position() - kRayBack * forward;
    engine::RaycastHit hit;
    const std::uint32_t walls = engine::Physics::settings().mask({"SectorChild"});
    if (!engine::Physics::raycast(origin, -forward, hit, kReach, walls)) return;
    if (EndBorder) EndBorder->setPosition(hit.point + kBorderInset * forward);
    if (LR) {
        LR->setPositionCount(2);
        LR->setPosition(0, transform().position() - kLineInset * forward);
        LR->setPosition(1, hit.point + kLineInset * forward);
    }
    // The distance is added to the current size, so a second fit would stretch the colliders
    // again.
    reachBack(Collider.get(), hit.distance);
    reachBack(ColliderPortalNormalize.get(), hit.distance);
}

}  // namespace play
