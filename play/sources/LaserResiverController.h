#pragma once
// A laser receiver: on while at least one beam hits it. The beams keep Lasers and call ADDRemoveLaser after each
// change; when the last beam leaves, the receiver follows the release rule of its time-out.

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "play/sources/SignalSource.h"

namespace play {

class LaserResiverController : public SignalSource {
public:
    bool AktivButton = false;  // on (also while counting down)
    // The beams hitting it now; kept by the beams themselves.
    std::vector<engine::Ref<engine::Behaviour>> Lasers;
    engine::Ref<engine::ParticleSystem> particle;  // optional, shown while on

    ENGINE_REFLECT(LaserResiverController, AktivButton, Imput, particle, TimeChet, TimerAktiv, ShetTik, audioTimer)

    // After a beam joined or left Lasers: the last one gone releases an on receiver; a beam present stops a
    // countdown or switches an off receiver on.
    void ADDRemoveLaser();
    // On: particles, node true with its event and blue links.
    void Aktiv();
    // Release: the release rule; the receiver stays marked on while it counts down.
    void DeAktiv();
    // Off: particles stop, node false with its event and orange links.
    void DeAktivTime() override;
};

}  // namespace play
