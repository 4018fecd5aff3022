/*
 * Publishes true on the node when the loader's eventSignature fires; the node is tested at that
 * moment, so a source without one sends nothing.
 */
#include "play/logic/LogicStartSignal.h"

#include "play/level/PlayMapBuild.h"

namespace play {

void LogicStartSignal::awake() {
    if (!ObjDataSave) ObjDataSave = gameObject().getComponent<level::ObjDataSave>();
    if (!Imput) Imput = gameObject().getComponent<level::Output>();
    signature_ = PlayMapBuild::eventSignature.subscribe(
        [this] {
            if (Imput) Imput->publish(true);
        },
        this);
}

void LogicStartSignal::onDestroy() { PlayMapBuild::eventSignature.unsubscribe(signature_); }

}  // namespace play
