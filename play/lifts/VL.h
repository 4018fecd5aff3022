#pragma once
// One of a pair of room teleport volumes: the player entering it is carried to its partner room with its pose
// relative to the volume kept (and the body it carries with it), so the jump is not seen. Passing a volume clears
// the death check's start-room state; volumes flagged startStart or startExit set it again, restore the player's
// gravity and point the partner back at this volume, whose finish volume is then on exactly for an exit passage.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"

namespace play {

class VL : public engine::Behaviour {
public:
    bool startExit = false;
    bool startStart = false;
    engine::Ref<VL> target;                       // the partner volume
    engine::Ref<engine::Transform> pos;           // where a player arriving from the partner is placed
    engine::Ref<engine::Collider> FinishTrigger;  // optional: the finish volume of this room

    ENGINE_REFLECT(VL, startExit, startStart, target, pos, FinishTrigger)

    // A collider tagged "Player" entering: the passage to the partner.
    void onTriggerEnter(engine::Collider& other) override;

    // Enables this room's finish volume exactly when the partner has startExit.
    void tpPlayer();

private:
    // The turn that carries directions from this volume's frame into the partner's arrival frame: the arrival
    // frame's rotation, times this volume's, times a turn about the vertical by twice this volume's yaw (the
    // inverse of this volume's rotation when it is turned by a multiple of 90 degrees about the vertical).
    engine::Quaternion passageRotation(const engine::Transform& arrival) const;
};

}  // namespace play
