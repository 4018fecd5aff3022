#pragma once
// The play map loader as link wiring sees it: the mechanisms of the level by id, and the event it raises after
// the last record, when every source and gate wires its node into its targets. The play loader derives from it.

#include "editor/mechanisms/MechanismRegistry.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace editor {

class PlayLinkTargets : public engine::Behaviour {
public:
    // The loader that woke last; absent when it was destroyed or none woke.
    static engine::Ref<PlayLinkTargets> current;
    // Raised once the last record of the level is built.
    static engine::Event<> mapGenerationFinish;

    // A loader that overrides awake calls this one.
    void awake() override { current = this; }

    // Gates, mechanisms and active wall cells by mechanism id.
    MechanismRegistry ObjDataSaves;
};

}  // namespace editor
