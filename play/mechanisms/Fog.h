#pragma once
// The fog zone: once the level is wired, and again on every change of a source while one is on, it blends the
// scene's atmosphere to its own fog colour, ambient light, skybox tint and density over its blend time. Turning the
// sources off never undoes a blend; the last blend wins.

#include <memory>

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "play/mechanisms/SignalMechanism.h"

namespace play {

class Fog : public SignalMechanism {
public:
    std::shared_ptr<engine::Material> SkyBox;  // the scene's skybox material

    ENGINE_REFLECT(Fog, SkyBox)

    // Joins the zone's sources, then evaluates once.
    void EventSignature() override;
    // Blends when some source is on. Density and time texts that do not read (the map came from another player)
    // skip the blend with a warning.
    void OutputEvent() override;
};

}  // namespace play
