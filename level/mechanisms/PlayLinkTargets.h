#pragma once
// The play map loader as link wiring sees it: the mechanisms of the level by id, and the event it raises after
// the last record, when every source and gate wires its node into its targets. The play loader implements it and
// is found as PlayLinkTargets::found().

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "level/Seam.h"
#include "level/mechanisms/MechanismRegistry.h"

namespace level {

class PlayLinkTargets : public engine::Behaviour, public Seam<PlayLinkTargets> {
public:
    // Raised once the last record of the level is built.
    static engine::Event<> mapGenerationFinish;

    // Gates, mechanisms and active wall cells by mechanism id.
    MechanismRegistry ObjDataSaves;
};

}  // namespace level
