/*
 * Runs the flicker as Aktiv and DeAktiv scheduling each other through delayed invokes, with
 * toggleCount deciding when the chain ends. OutputEvent sets the counter before calling either
 * step, since its value selects between a flicker and an immediate, final dark.
 */
#include "play/mechanisms/LighetControl.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"

namespace play {

void LighetControl::awake() {
    if (!audioSource) audioSource = gameObject().getComponent<engine::AudioSource>();
    Actuator::awake();
}

void LighetControl::start() {
    for (engine::Collider* collider : engine::Physics::overlapSphere(transform().position(), kGlowRadius)) {
        if (collider->gameObject().name() != kGlowName) continue;
        engine::Light* light = collider->gameObject().getComponentInChildren<engine::Light>(true);
        // A range of 9 becomes 6, while one of exactly 7 stays.
        if (light && light->range() > kGlowRange) light->setRange(light->range() - kGlowLoss);
    }
}

void LighetControl::OutputEvent() {
    if (unwired()) {
        engine::RenderSystem::current().markStatic(gameObject());
        // Disabled before sound() runs, which is what keeps an unwired lamp silent.
        if (audioSource) audioSource->setEnabled(false);
        toggleCount = 0;
        sound();
        Aktiv();
        return;
    }
    if (anySourceOn()) {
        toggleCount = 0;
        sound();
        Aktiv();
        return;
    }
    // Above both limits, so the DeAktiv below schedules no lit step.
    toggleCount = 5;
    sound();
    // A step still pending from a flicker would otherwise relight the lamp.
    cancelInvoke();
    DeAktiv();
}

void LighetControl::Aktiv() {
    showLight(true);
    if (meshRenderer) meshRenderer->setSharedMaterial(offMaterial);
    // From 0, the lit steps see 0, 1 and 2: the first two schedule a dark step, the third ends the
    // flicker lit.
    if (toggleCount <= 1)
        invoke(
            "DeAktiv", [this] { DeAktiv(); }, engine::Random::range(kStepMin, kStepMax));
    ++toggleCount;
}

void LighetControl::DeAktiv() {
    showLight(false);
    if (meshRenderer) meshRenderer->setSharedMaterial(onMaterial);
    if (toggleCount <= 3)
        invoke(
            "Aktiv", [this] { Aktiv(); }, engine::Random::range(kStepMin, kStepMax));
}

void LighetControl::sound() {
    if (!audioSource) return;
    audioSource->setClip(Sound);
    audioSource->play();
}

void LighetControl::showLight(bool shown) {
    if (lightObject) lightObject->setActive(shown);
}

}  // namespace play
