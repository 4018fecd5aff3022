#include "play/mechanisms/Fog.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/NumberText.h"
#include "level/atmosphere/FogUtility.h"
#include "play/level/PlayMapBuild.h"

namespace play {

void Fog::awake() {
    if (!ObjDataSave) ObjDataSave = gameObject().getComponent<level::ObjDataSave>();
    signature_ = PlayMapBuild::eventSignature.subscribe([this] { EventSignature(); }, this);
}

void Fog::onDestroy() {
    PlayMapBuild::eventSignature.unsubscribe(signature_);
    sources_.stop(this);
}

void Fog::EventSignature() {
    if (ObjDataSave && ObjDataSave->ThisImout) sources_.listen(*ObjDataSave->ThisImout, this, [this] { OutputEvent(); });
    OutputEvent();
}

void Fog::OutputEvent() {
    if (!ObjDataSave || !ObjDataSave->ThisImout || !SourceListener::anyOn(*ObjDataSave->ThisImout)) return;
    const std::optional<float> density = engine::text::parseFloat(ObjDataSave->FogDistans);
    const std::optional<float> time = engine::text::parseFloat(ObjDataSave->FogLerpSpeed);
    if (!density || !time || !std::isfinite(*density) || !std::isfinite(*time)) {
        engine::Log::warning("Fog zone \"" + gameObject().name() + "\": density \"" + ObjDataSave->FogDistans +
                             "\" or blend time \"" + ObjDataSave->FogLerpSpeed + "\" is not a number; no blend");
        return;
    }
    level::FogUtility::FogLerp(SkyBox, ObjDataSave->FogColor, ObjDataSave->LighetColor, ObjDataSave->ScyBoxColor,
                               *density, *time);
}

}  // namespace play
