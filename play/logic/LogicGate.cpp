/*
 * Drives a gate from the tick event in Settings: Tact refreshes the ports through OutputCheck,
 * asks the subclass's evaluate for the result, stores it in the node Imput and lights the lamps.
 * LighetSvith passes the result on, once from awake and then from Tact on a change. Without a
 * node, these steps do nothing.
 */
#include "play/logic/LogicGate.h"

#include "play/logic/LinkColours.h"
#include "play/settings/Settings.h"

namespace play {

namespace {

// An empty list keeps the stored value; otherwise the port is true when any wired node is.
void readPort(const std::vector<engine::Ref<level::Output>>& nodes, bool& port) {
    if (nodes.empty()) return;
    // Wired nodes of false and true give true and end the scan; a list holding only unset
    // references gives false, unlike an empty list.
    port = false;
    for (const engine::Ref<level::Output>& node : nodes) {
        if (node && node->boolOutput) {
            port = true;
            return;
        }
    }
}

}  // namespace

void LogicGate::awake() {
    if (!ObjDataSave) ObjDataSave = gameObject().getComponent<level::ObjDataSave>();
    if (!Imput) Imput = gameObject().getComponent<level::Output>();
    tact_ = Settings::_TactRate.subscribe([this] { Tact(); }, this);
    // Tact raises only on a change, so this first call is what announces a result that stays the
    // same from the start.
    LighetSvith();
}

void LogicGate::onDestroy() { Settings::_TactRate.unsubscribe(tact_); }

void LogicGate::OutputCheck() {
    if (!Imput) return;
    readPort(Imput->output1, boolOutput1);
    if (hasSecondPort()) readPort(Imput->output2, boolOutput2);
}

void LogicGate::Tact() {
    if (!Imput) return;
    OutputCheck();
    const bool before = Imput->boolOutput;
    Imput->boolOutput = evaluate();
    const auto light = [this](const engine::Ref<engine::MeshRenderer>& lamp, bool on) {
        if (lamp) lamp->setSharedMaterial(on ? MaterialAktiv : MaterialDeAktiv);
    };
    light(meshOutput1, boolOutput1);
    if (hasSecondPort()) light(meshOutput2, boolOutput2);
    light(meshImput, Imput->boolOutput);
    if (Imput->boolOutput != before) LighetSvith();
}

void LogicGate::LighetSvith() {
    if (!Imput) return;
    if (ObjDataSave) colourLinks(*ObjDataSave, Imput->boolOutput);
    Imput->TriggerOutputEvent();
}

}  // namespace play
