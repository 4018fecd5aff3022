#pragma once
// The fog zone: once the level is wired, and again on every change of a source while one is on, it blends the
// scene's atmosphere to its own fog colour, ambient light, skybox tint and density over its blend time. Turning the
// sources off never undoes a blend; the last blend wins.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "level/mechanisms/ObjDataSave.h"
#include "play/mechanisms/SourceListener.h"

namespace play {

class Fog : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> SkyBox;  // the scene's skybox material
    engine::Ref<level::ObjDataSave> ObjDataSave;  // found on wake

    ENGINE_REFLECT(Fog, SkyBox)

    // Takes the object data and joins the loader's eventSignature.
    void awake() override;
    void onDestroy() override;

    // Joins the change event of every source of the zone, then evaluates once.
    void EventSignature();
    // Blends when some source is on. Density and time texts that do not read (the map came from another player)
    // skip the blend with a warning.
    void OutputEvent();

private:
    engine::Event<>::Handle signature_ = 0;
    SourceListener sources_;
};

}  // namespace play
