/*
 * Switches a receiver by whether its beam list is empty: the first beam turns it on, and the last
 * one leaving starts the inherited release, which ends in DeAktivTime.
 */
#include "play/sources/LaserResiverController.h"

namespace play {

void LaserResiverController::ADDRemoveLaser() {
    if (Lasers.empty()) {
        if (AktivButton) DeAktiv();
        return;
    }
    // The receiver is still on during a countdown, so a returning beam only cancels it and nothing
    // is published again.
    if (TimerAktiv)
        TimerAktiv = false;
    else if (!AktivButton)
        Aktiv();
}

void LaserResiverController::Aktiv() {
    if (particle) particle->play();
    AktivButton = true;
    publish(true, true);
}

void LaserResiverController::DeAktiv() { release(); }

void LaserResiverController::DeAktivTime() {
    if (particle) particle->stop();
    AktivButton = false;
    TimerAktiv = false;
    publish(false, true);
}

}  // namespace play
