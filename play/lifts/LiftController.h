#pragma once
// A lift with a platform and two hinged doors. When the level is built the platform rises and then the doors open,
// which frees the player's movement; when the player steps into its trigger volume the lift closes and sinks, the
// view fades out and the level finishes 5 s later. A lift without a trigger volume (the start lift, where the
// player stands at the build) never finishes the level.

#include "engine/anim/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace play {

class LiftController : public engine::Behaviour {
public:
    static constexpr float kFinishDelay = 5.0f;
    // The fade on entry: the vignette closes to kFadeAmount over kAmountSeconds, its softness to kFadeSoftness over
    // kSoftnessSeconds.
    static constexpr float kFadeAmount = 1.0f;
    static constexpr float kAmountSeconds = 6.0f;
    static constexpr float kFadeSoftness = 0.98f;
    static constexpr float kSoftnessSeconds = 3.0f;

    float SpeedPlatform = 2.0f;
    engine::Ref<engine::Transform> LiftPlatform;
    engine::Vector3 LiftPlatformStartPos;
    engine::Vector3 LiftPlatformEndPos;
    float SpeedDoor = 1.0f;
    engine::Ref<engine::Transform> LiftDoor1;
    engine::Quaternion LiftDoor1StartPos;
    engine::Quaternion LiftDoor1EndPos;
    engine::Ref<engine::Transform> LiftDoor2;
    engine::Quaternion LiftDoor2StartPos;
    engine::Quaternion LiftDoor2EndPos;
    engine::AudioClipRef DoorAudio;
    engine::Ref<engine::AudioSource> LiftMoweAudio;  // the running lift's sound
    engine::Ref<engine::AudioSource> audioSource;

    ENGINE_REFLECT(LiftController, SpeedPlatform, LiftPlatform, LiftPlatformStartPos, LiftPlatformEndPos, SpeedDoor,
                   LiftDoor1, LiftDoor1StartPos, LiftDoor1EndPos, LiftDoor2, LiftDoor2StartPos, LiftDoor2EndPos,
                   DoorAudio, LiftMoweAudio, audioSource)

    // Joins the loader's eventSignature.
    void awake() override;
    void onDestroy() override;
    // The player (tagged "Player") entering: close, sink, fade and finish after kFinishDelay.
    void onTriggerEnter(engine::Collider& other) override;

    // The build's handler: the running sound, and the platform rises; OpenDoor follows when it is up.
    void GenerationFinish();
    // The gun's start animation, the player may move, the running sound pauses, the doors open.
    void OpenDoor();
    // Waits kFinishDelay, then finishes the level through the live loader.
    engine::Coroutine DelayedFinish();

private:
    void turnDoors(engine::Quaternion door1, engine::Quaternion door2);
    void fadeOut();

    engine::Event<>::Handle signature_ = 0;
    engine::Tween platform_;
    engine::Tween door1_;
    engine::Tween door2_;
};

}  // namespace play
