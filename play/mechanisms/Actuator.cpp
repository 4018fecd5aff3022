/*
 * Turns each evaluation into one Aktiv or DeAktiv call, the first straight after wiring.
 */
#include "play/mechanisms/Actuator.h"

namespace play {

void Actuator::EventSignature() {
    SignalMechanism::EventSignature();
    OutputEvent();
}

void Actuator::OutputEvent() {
    if (isOn())
        Aktiv();
    else
        DeAktiv();
}

}  // namespace play
