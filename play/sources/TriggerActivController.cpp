/*
 * Switches the node on when the player enters and hands the leaving to release(), the rule that
 * leads to DeAktivTime().
 */
#include "play/sources/TriggerActivController.h"

#include "engine/core/GameObject.h"

namespace play {

namespace {

bool isPlayer(const engine::Collider& other) { return other.gameObject().name() == "Player"; }

}  // namespace

void TriggerActivController::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) return;
    publish(true, false);
    ShetTik = 0;
    // A countdown left running would switch the node off with the player back inside.
    TimerAktiv = false;
}

void TriggerActivController::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) release();
}

void TriggerActivController::DeAktivTime() {
    publish(false, false);
    ShetTik = 0;
    TimerAktiv = false;
}

}  // namespace play
