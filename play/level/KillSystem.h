#pragma once
// Player death, checked every physics step: a kill volume, water, or leaving the level's kill box (outside the
// start and exit rooms) kills the player once; the camera then falls away and the vignette closes. Death is one
// way until the scene is loaded again.

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "play/atmosphere/MobilePostProcessing.h"
#include "play/atmosphere/PostEffectEdit.h"

namespace play {

class KillSystem : public engine::Behaviour {
public:
    // The player's, set when it starts.
    static engine::Ref<KillSystem> _KillSystem;

    bool startRoom = false;  // the player is in a start or exit room
    bool KillFast = false;   // death by a kill volume or by leaving the kill box
    engine::AudioClipRef clipFast;
    bool KillWater = false;  // death by water
    engine::Ref<play::MobilePostProcessing> MobilePostProcessing;
    bool KillTarget = false;  // dead
    engine::Ref<engine::GameObject> WaterKillUI;
    engine::Ref<engine::GameObject> FastKill;
    engine::Ref<engine::GameObject> camKillDetesh;  // the camera object
    engine::Ref<engine::RigidBody> cameraRb;
    engine::Ref<engine::Collider> cameraCol;
    engine::AudioClipRef waterSound;
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<play::PostEffectEdit> PostEffectEdit;
    engine::Ref<engine::Collider> playerCollider;
    engine::Ref<engine::Animator> PortalGunAnimator;

    ENGINE_REFLECT(KillSystem, startRoom, KillFast, clipFast, KillWater, MobilePostProcessing, KillTarget, WaterKillUI,
                   FastKill, camKillDetesh, cameraRb, cameraCol, waterSound, audio, PostEffectEdit, playerCollider,
                   PortalGunAnimator)

    void start() override;
    void onDestroy() override;
    // The death check of one physics step.
    void fixedUpdate() override;
    // A collider tagged "Kill" entering the player's trigger kills on the next step.
    void onTriggerEnter(engine::Collider& other) override;

    // The death effects: player collider off, sound, the camera falls away tumbling, the gun's "Kill".
    void DefoltKill();

private:
    void playOnce(const engine::AudioClipRef& clip);
};

}  // namespace play
