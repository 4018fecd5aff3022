/*
 * Carries out the player's death in steps. A cause sets KillFast or KillWater, the next
 * fixedUpdate turns it into KillTarget and runs the effects, and later steps just ease the
 * vignette. The kill box is asked for only while neither cause is set and the player is outside
 * the start and exit rooms.
 */
#include "play/level/KillSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "play/level/PlayMapBuild.h"

namespace play {

namespace {

constexpr float kVignetteAmount = 0.4f;
constexpr float kVignetteSoftness = 1.0f;
constexpr float kTumble = 10.0f;

// Draws points in the cube until one lies in the sphere, which fills about 52 % of it, so two
// draws are typical.
engine::Vector3 insideUnitSphere() {
    for (;;) {
        const engine::Vector3 v{engine::Random::range(-1.0f, 1.0f), engine::Random::range(-1.0f, 1.0f),
                                engine::Random::range(-1.0f, 1.0f)};
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

void show(const engine::Ref<engine::GameObject>& object) {
    if (object) object->setActive(true);
}

}  // namespace

engine::Ref<KillSystem> KillSystem::_KillSystem;

void KillSystem::start() { _KillSystem = this; }

void KillSystem::onDestroy() {
    if (_KillSystem.get() == this) _KillSystem = nullptr;
}

void KillSystem::fixedUpdate() {
    if (KillTarget) {
        if (MobilePostProcessing) {
            const float step = engine::Time::deltaTime();
            // Each step covers a share of the remaining distance: with a 0.02 s step, an amount of
            // 0 moves to 0.008, and the softness closes 8 % of its gap.
            MobilePostProcessing->VignetteAmount =
                engine::math::lerp(MobilePostProcessing->VignetteAmount, kVignetteAmount, step);
            MobilePostProcessing->VignetteSoftness =
                engine::math::lerp(MobilePostProcessing->VignetteSoftness, kVignetteSoftness, 4.0f * step);
        }
        return;
    }
    // Tested before water, so with both flags set the FastKill screen is shown.
    if (KillFast) {
        show(FastKill);
        KillTarget = true;
        DefoltKill();
    } else if (KillWater) {
        playOnce(waterSound);
        show(WaterKillUI);
        KillTarget = true;
        if (PostEffectEdit) PostEffectEdit->setEnabled(false);
        DefoltKill();
    } else if (!startRoom) {
        if (PlayMapBuild* loader = PlayMapBuild::playMapBuild.get())
            KillFast = loader->KillMapBack(transform().position());
    }
}

void KillSystem::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Kill")) KillFast = true;
}

void KillSystem::DefoltKill() {
    if (playerCollider) playerCollider->setEnabled(false);
    // A water death plays this clip as well, after waterSound.
    playOnce(clipFast);
    if (cameraCol) cameraCol->setEnabled(true);
    if (cameraRb) {
        // A kinematic body does not respond to torque, so it is released before the impulse below.
        cameraRb->setKinematic(false);
        cameraRb->setUseGravity(true);
        cameraRb->setConstraints(engine::Freeze::None);
    }
    if (camKillDetesh) camKillDetesh->transform().setParent(nullptr, true);
    if (cameraRb) cameraRb->addTorque(kTumble * insideUnitSphere(), engine::ForceMode::Impulse);
    if (PortalGunAnimator) PortalGunAnimator->setBool("Kill", true);
}

void KillSystem::playOnce(const engine::AudioClipRef& clip) {
    if (audio && clip) audio->playOneShot(clip);
}

}  // namespace play
