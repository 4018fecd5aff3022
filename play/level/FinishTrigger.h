#pragma once
// The finish volume: the player (a collider tagged "Player") entering it finishes the level.

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace play {

class FinishTrigger : public engine::Behaviour {
public:
    ENGINE_REFLECT(FinishTrigger)

    // Runs PlayMapBuild::Finish on the live loader; nothing without one.
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace play
