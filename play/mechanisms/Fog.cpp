/*
 * Turns an evaluation with a source on into one atmosphere blend, taking colours, density and time
 * from the zone's saved object data. The two numbers are stored as text, so they are parsed and
 * checked before the blend starts.
 */
#include "play/mechanisms/Fog.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/NumberText.h"
#include "level/atmosphere/FogUtility.h"

namespace play {

void Fog::EventSignature() {
    SignalMechanism::EventSignature();
    OutputEvent();
}

void Fog::OutputEvent() {
    if (!anySourceOn()) return;
    const std::optional<float> density = engine::text::parseFloat(ObjDataSave->FogDistans);
    const std::optional<float> time = engine::text::parseFloat(ObjDataSave->FogLerpSpeed);
    // A parsed value must also be finite, so infinity or NaN never reaches the blend.
    if (!density || !time || !std::isfinite(*density) || !std::isfinite(*time)) {
        engine::Log::warning("Fog zone \"" + gameObject().name() + "\": density \"" + ObjDataSave->FogDistans +
                             "\" or blend time \"" + ObjDataSave->FogLerpSpeed + "\" is not a number; no blend");
        return;
    }
    level::FogUtility::FogLerp(SkyBox, ObjDataSave->FogColor, ObjDataSave->LighetColor, ObjDataSave->ScyBoxColor,
                               *density, *time);
}

}  // namespace play
