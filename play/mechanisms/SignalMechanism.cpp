/*
 * Waking only registers for the loader's signal; the sources are read from socket 0 when that
 * signal fires, and each live one is then subscribed to. sources_ remembers the joined nodes, so
 * destruction leaves exactly those, whatever the socket lists by then.
 */
#include "play/mechanisms/SignalMechanism.h"

#include "play/level/PlayMapBuild.h"

namespace play {

void SignalMechanism::awake() {
    if (!ObjDataSave) ObjDataSave = gameObject().getComponent<level::ObjDataSave>();
    signature_ = PlayMapBuild::eventSignature.subscribe([this] { EventSignature(); }, this);
}

void SignalMechanism::onDestroy() {
    PlayMapBuild::eventSignature.unsubscribe(signature_);
    for (const engine::Ref<level::Output>& source : sources_)
        if (source) source->_OutputEvent.unsubscribeOwner(this);
    sources_.clear();
}

void SignalMechanism::EventSignature() {
    if (!ObjDataSave || !ObjDataSave->ThisImout) return;
    for (const engine::Ref<level::Output>& source : ObjDataSave->ThisImout->output1) {
        if (!source) continue;
        source->_OutputEvent.subscribe([this] { OutputEvent(); }, this);
        sources_.push_back(source);
    }
}

bool SignalMechanism::anySourceOn() const {
    if (!ObjDataSave || !ObjDataSave->ThisImout) return false;
    for (const engine::Ref<level::Output>& source : ObjDataSave->ThisImout->output1)
        if (source && source->boolOutput) return true;
    return false;
}

bool SignalMechanism::unwired() const {
    // A list holding nothing but dead references is not empty, so it counts as wired, and isOn()
    // is then false.
    return !ObjDataSave || !ObjDataSave->ThisImout || ObjDataSave->ThisImout->output1.empty();
}

}  // namespace play
