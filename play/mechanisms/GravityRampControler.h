#pragma once
// The gravity ramp: while on, its volume (tagged "GravityRamp", which turns the player's gravity toward the ground
// inside it) is shown and its lamp lit; while off, the volume is hidden and the lamp dark.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "play/mechanisms/Actuator.h"

namespace play {

class GravityRampControler : public Actuator {
public:
    engine::Ref<engine::GameObject> Ramp;  // the ramp's volume object
    engine::Ref<engine::MeshRenderer> lighet;
    std::shared_ptr<engine::Material> MaterialAktiv;
    std::shared_ptr<engine::Material> MaterialDeAktiv;

    ENGINE_REFLECT(GravityRampControler, Ramp, lighet, MaterialAktiv, MaterialDeAktiv, ObjDataSave)

    void Aktiv() override { show(true); }
    void DeAktiv() override { show(false); }

private:
    void show(bool on);
};

}  // namespace play
