#pragma once
// A presence volume: on while the player (a collider of an object named exactly "Player") is inside; once the
// player leaves it follows the release rule of its time-out. It leaves its drawn links as they are.

#include "engine/physics/Collider.h"
#include "play/sources/SignalSource.h"

namespace play {

class TriggerActivController : public SignalSource {
public:
    ENGINE_REFLECT(TriggerActivController, Imput, ObjDataSave, audioTimer, TimeChet, TimerAktiv, ShetTik)

    // The player entering sets the node true and raises its event (also when already true) and stops a countdown.
    void onTriggerEnter(engine::Collider& other) override;
    // The player leaving: the release rule.
    void onTriggerExit(engine::Collider& other) override;
    // Off: node false with its event, countdown reset.
    void DeAktivTime() override;
};

}  // namespace play
