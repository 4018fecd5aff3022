#pragma once
// A logic gate of the signal network. On every tick of the gate clock it reads its ports (a port is the OR of the
// nodes wired to it; an unwired port keeps its stored value), computes its result into its node and lights its
// lamps; only when the result changed does it recolour its wires and raise its node's event.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/signals/Output.h"

namespace play {

class LogicGate : public engine::Behaviour {
public:
    bool boolOutput1 = false;                       // stored value of port 1 (input socket 0)
    engine::Ref<engine::MeshRenderer> meshOutput1;  // lamp of port 1
    bool boolOutput2 = false;                       // stored value of port 2 (input socket 1); two-input gates
    engine::Ref<engine::MeshRenderer> meshOutput2;  // lamp of port 2; two-input gates
    engine::Ref<level::Output> Imput;               // the gate's node; its lists are the ports, its value the result
    engine::Ref<engine::MeshRenderer> meshImput;    // lamp of the result
    std::shared_ptr<engine::Material> MaterialAktiv;
    std::shared_ptr<engine::Material> MaterialDeAktiv;
    engine::Ref<level::ObjDataSave> ObjDataSave;  // found on the same object on wake

    // Takes the object data (and the node, when the template left it unset), joins the gate clock and publishes
    // once.
    void awake() override;
    // Leaves the gate clock.
    void onDestroy() override;

    // Refreshes the stored value of each wired port from its nodes.
    void OutputCheck();
    // One gate-clock tick: ports, result, lamps; recolours and raises only on a changed result.
    void Tact();
    // Colours every drawn wire of the gate by its result, then raises its node's event once.
    void LighetSvith();

protected:
    // The gate's result from its stored ports.
    virtual bool evaluate() const = 0;
    // False for the one-input gate, which neither reads port 2 nor lights its lamp.
    virtual bool hasSecondPort() const { return true; }

private:
    engine::Event<>::Handle tact_ = 0;
};

}  // namespace play
