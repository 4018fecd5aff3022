/*
 * Carries an entering player, and an object held in its hands, to the partner volume by
 * re-expressing positions in the arrival frame and turning directions by passageRotation. Room
 * state is settled before the pose moves: the start-room flag is cleared, then a volume flagged
 * startStart or startExit sets it again, resets gravity and links the partner back.
 */
#include "play/lifts/VL.h"

#include "engine/core/GameObject.h"
#include "play/level/KillSystem.h"
#include "play/player/FirstPersonControllerPlay.h"

namespace play {
namespace {

engine::Transform* carriedTransform(const FirstPersonControllerPlay& player) {
    engine::GameObject* carried = player.Interactions ? player.Interactions->GrabObject.get() : nullptr;
    return carried ? &carried->transform() : nullptr;
}

}  // namespace

engine::Quaternion VL::passageRotation(const engine::Transform& arrival) const {
    const float yaw = transform().eulerAngles().y;
    // For a volume turned only by a yaw of 90 degrees, 90 + 180 = 270, the same as -90, which
    // undoes its rotation before the arrival rotation applies.
    return arrival.rotation() * transform().rotation() * engine::Quaternion::euler(0.0f, 2.0f * yaw, 0.0f);
}

void VL::tpPlayer() {
    if (FinishTrigger) FinishTrigger->setEnabled(target && target->startExit);
}

void VL::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    VL* partner = target.get();
    if (!partner || !partner->pos) return;
    FirstPersonControllerPlay* player = other.gameObject().getComponentInParent<FirstPersonControllerPlay>();
    if (!player) return;
    const engine::Transform& arrival = *partner->pos;
    const engine::Quaternion turn = passageRotation(arrival);
    auto carry = [&](engine::Vector3 p) { return arrival.transformPoint(transform().inverseTransformPoint(p)); };

    if (KillSystem* kill = KillSystem::_KillSystem.get()) kill->startRoom = false;
    for (bool flagged : {startStart, startExit}) {
        if (!flagged) continue;
        if (KillSystem* kill = KillSystem::_KillSystem.get()) kill->startRoom = true;
        player->Gravity = {0.0f, -FirstPersonControllerPlay::kGravity, 0.0f};
        // tpPlayer reads target, so the link must be set first; the partner's finish volume then
        // follows this volume's startExit.
        partner->target = this;
        partner->tpPlayer();
    }

    engine::Transform* carried = carriedTransform(*player);
    player->placeAt(carry(player->transform().position()), turn * player->transform().rotation());
    // Turned with the body, or the motion would keep its direction from the room just left.
    player->m_smoothFinalMoveDir = turn * player->m_smoothFinalMoveDir;
    player->m_finalMoveGravity = turn * player->m_finalMoveGravity;
    player->InitCmera();
    player->Smooth();
    // carry and turn depend on the volumes, not on the player, so they still hold after the player
    // was placed.
    if (carried) carried->setPositionAndRotation(carry(carried->position()), turn * carried->rotation());
}

}  // namespace play
