/*
 * Runs the playback state of a particle system as a small state machine over three flags and one
 * clock. play, stop and pause set the flags, on this system or the whole subtree, and update()
 * advances the clock and ends emission, then playback. While enabled, the system is registered
 * with the RenderSystem.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

namespace engine {

template <class Action>
void ParticleSystem::forSystems(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // Passing true includes systems on inactive objects.
    for (ParticleSystem* system : gameObject().getComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::play(bool withChildren) {
    forSystems(withChildren, [](ParticleSystem& s) { s.playSelf(); });
}

void ParticleSystem::stop(bool withChildren, ParticleStopBehavior behavior) {
    forSystems(withChildren, [behavior](ParticleSystem& s) { s.stopSelf(behavior); });
}

void ParticleSystem::pause(bool withChildren) {
    forSystems(withChildren, [](ParticleSystem& s) {
        if (s.playing_) s.paused_ = true;
    });
}

void ParticleSystem::playSelf() {
    // Resuming keeps the clock and the emitting flag, so a system paused while its last particles
    // fade carries on fading.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
}

void ParticleSystem::stopSelf(ParticleStopBehavior behavior) {
    paused_ = false;
    // Only the first stop records the end time; a repeated one must not push it later and prolong
    // the fade.
    if (emitting_) {
        emitting_ = false;
        emissionEnd_ = time_;
    }
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        playing_ = false;
        time_ = 0.0f;
    }
}

void ParticleSystem::update() {
    if (!playing_ || paused_) return;
    time_ += Time::deltaTime();
    if (emitting_ && time_ >= duration_) {
        if (loop_ && duration_ > 0.0f) {
            // Keeps the overshoot so cycles do not drift: with a duration of 5, a time of 5.1
            // becomes 0.1.
            time_ = std::fmod(time_, duration_);
        } else {
            emitting_ = false;
            emissionEnd_ = duration_;
        }
    }
    // Stopped at time 2 with a lifetime of 5, the system keeps playing until 7.
    if (!emitting_ && time_ >= emissionEnd_ + startLifetime_) {
        playing_ = false;
        time_ = 0.0f;
    }
}

void ParticleSystem::onEnable() {
    runtime().system<RenderSystem>().add(*this);
    if (playOnAwake_) playSelf();
}

void ParticleSystem::onDisable() { runtime().system<RenderSystem>().remove(*this); }

}  // namespace engine
