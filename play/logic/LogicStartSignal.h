#pragma once
// The constant-true source: its node turns true, with one event, once the level is built, and stays true.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/signals/Output.h"

namespace play {

class LogicStartSignal : public engine::Behaviour {
public:
    engine::Ref<level::Output> Imput;
    engine::Ref<level::ObjDataSave> ObjDataSave;  // found on wake

    ENGINE_REFLECT(LogicStartSignal, Imput)

    // Takes the object data (and the node, when unset) and joins the loader's eventSignature.
    void awake() override;
    void onDestroy() override;

private:
    engine::Event<>::Handle signature_ = 0;
};

}  // namespace play
