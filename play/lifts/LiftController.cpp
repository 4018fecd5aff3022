/*
 * Runs the lift as two sequences of tweens. The build event starts GenerationFinish, whose
 * platform tween calls OpenDoor on completion; a player entering the trigger sends doors and
 * platform back to their start poses, begins the fade and launches the DelayedFinish coroutine.
 * The handles platform_, door1_ and door2_ let a new motion kill the one it replaces.
 */
#include "play/lifts/LiftController.h"

#include "engine/anim/TransformTweens.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "play/atmosphere/MobilePostProcessing.h"
#include "play/atmosphere/PostEffectEdit.h"
#include "play/level/PlayMapBuild.h"
#include "play/mechanisms/PlayOnce.h"
#include "play/player/FirstPersonControllerPlay.h"
#include "play/portals/AnimAydioPlay.h"

namespace play {

void LiftController::awake() {
    signature_ = PlayMapBuild::eventSignature.subscribe([this] { GenerationFinish(); }, this);
}

void LiftController::onDestroy() { PlayMapBuild::eventSignature.unsubscribe(signature_); }

void LiftController::GenerationFinish() {
    if (LiftMoweAudio) LiftMoweAudio->play();
    platform_.kill();
    // Without a platform there is no tween to complete, so the doors are opened directly.
    if (!LiftPlatform) {
        OpenDoor();
        return;
    }
    platform_ =
        engine::tweenLocalPosition(*LiftPlatform, LiftPlatformEndPos, SpeedPlatform).onComplete([this] { OpenDoor(); });
}

void LiftController::OpenDoor() {
    if (AnimAydioPlay* gun = AnimAydioPlay::animAydioPlay.get()) gun->StartPlay(0);
    if (FirstPersonControllerPlay* player = FirstPersonControllerPlay::firstPersonControllerNew.get())
        player->blockingMovement = true;
    if (LiftMoweAudio) LiftMoweAudio->pause();
    playOnce(audioSource.get(), DoorAudio);
    turnDoors(LiftDoor1EndPos, LiftDoor2EndPos);
}

void LiftController::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (LiftMoweAudio) LiftMoweAudio->play();
    playOnce(audioSource.get(), DoorAudio);
    turnDoors(LiftDoor1StartPos, LiftDoor2StartPos);
    platform_.kill();
    if (LiftPlatform) platform_ = engine::tweenLocalPosition(*LiftPlatform, LiftPlatformStartPos, SpeedPlatform);
    fadeOut();
    startCoroutine(DelayedFinish());
}

engine::Coroutine LiftController::DelayedFinish() {
    co_await engine::WaitForSeconds{kFinishDelay};
    // Looked up after the wait, not before it, since the loader may have gone in the meantime.
    if (PlayMapBuild* loader = PlayMapBuild::playMapBuild.get()) loader->Finish();
}

// Serves both opening and closing; only the target rotations differ. Each door turns from wherever
// it stands, so closing can begin while the doors are still opening, and a missing door is
// skipped.
void LiftController::turnDoors(engine::Quaternion door1, engine::Quaternion door2) {
    door1_.kill();
    door2_.kill();
    if (LiftDoor1) door1_ = engine::tweenLocalRotation(*LiftDoor1, door1, SpeedDoor);
    if (LiftDoor2) door2_ = engine::tweenLocalRotation(*LiftDoor2, door2, SpeedDoor);
}

void LiftController::fadeOut() {
    PostEffectEdit* effects = PostEffectEdit::postEffectEdit.get();
    MobilePostProcessing* effect = effects ? effects->PostProcessing.get() : nullptr;
    if (!effect) return;
    auto& tweens = engine::TweenSystem::of(runtime());
    // The opening fade may still run; the closing one takes over.
    tweens.kill(*effect);
    // Both tweens are registered under effect, the key by which the kill above removes them. By
    // their durations, at kFinishDelay (5 s) the softness has been at its target for 2 s while the
    // amount has 1 s left to run.
    tweens.to<float>(
        effect, [effect] { return effect->VignetteAmount; }, [effect](float v) { effect->VignetteAmount = v; },
        kFadeAmount, kAmountSeconds);
    tweens.to<float>(
        effect, [effect] { return effect->VignetteSoftness; }, [effect](float v) { effect->VignetteSoftness = v; },
        kFadeSoftness, kSoftnessSeconds);
}

}  // namespace play
