/*
 * Starts and stops the beam object and its particles together; an unset one is skipped.
 */
#include "play/mechanisms/LaserTransmitterController.h"

namespace play {

void LaserTransmitterController::Aktiv() {
    if (Laser) Laser->setActive(true);
    if (particle) particle->play();
}

void LaserTransmitterController::DeAktiv() {
    if (Laser) Laser->setActive(false);
    if (particle) particle->stop();
}

}  // namespace play
