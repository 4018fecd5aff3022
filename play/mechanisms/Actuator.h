#pragma once
// A mechanism the signal network switches: once the level is wired it joins its sources and evaluates at once, and
// then again on every event of any source, also when the result did not change (so sounds and motions restart). It
// is on when nothing is wired to socket 0 or any source there is on; links to socket 1 are never read.

#include "play/mechanisms/SignalMechanism.h"

namespace play {

class Actuator : public SignalMechanism {
public:
    // Joins the sources, then evaluates once.
    void EventSignature() override;
    // On runs Aktiv, off runs DeAktiv.
    void OutputEvent() override;

protected:
    virtual void Aktiv() = 0;
    virtual void DeAktiv() = 0;
};

}  // namespace play
