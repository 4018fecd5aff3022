#pragma once
// The laser emitter: while on, its beam object is shown and its particles play; while off, both stop.

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "play/mechanisms/Actuator.h"

namespace play {

class LaserTransmitterController : public Actuator {
public:
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::GameObject> Laser;  // the beam

    ENGINE_REFLECT(LaserTransmitterController, particle, Laser, ObjDataSave)

    void Aktiv() override;
    void DeAktiv() override;
};

}  // namespace play
