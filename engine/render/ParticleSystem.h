#pragma once
// A particle emitter. The model keeps the playback state a drawing backend simulates from: a system plays
// for `duration` seconds of game time per cycle (again and again when looping), emitting while it plays;
// once emission ends its last particles live on for `startLifetime` seconds, and then it stops. play, stop
// and pause act on the child systems too unless told otherwise.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Material;

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Behaviour {
public:
    // Starts (from the beginning) or resumes after a pause.
    void play(bool withChildren = true);
    // Ends emission; the particles already out live on unless cleared.
    void stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void pause(bool withChildren = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    // Seconds since the current cycle began.
    float time() const { return time_; }

    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Plays whenever its object becomes active.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    float startLifetime() const { return startLifetime_; }
    void setStartLifetime(float seconds) { startLifetime_ = seconds; }
    Color startColor() const { return startColor_; }
    void setStartColor(Color color) { startColor_ = color; }
    float startSize() const { return startSize_; }
    void setStartSize(float size) { startSize_ = size; }
    // What the particles are drawn with; null draws them plain.
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    ENGINE_REFLECT(ParticleSystem, (duration, setDuration), (loop, setLoop), (playOnAwake, setPlayOnAwake),
                   (startLifetime, setStartLifetime), (startColor, setStartColor), (startSize, setStartSize),
                   (material, setMaterial))

    void update() override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    template <class Action>
    void forSystems(bool withChildren, Action action);
    void playSelf();
    void stopSelf(ParticleStopBehavior behavior);

    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float emissionEnd_ = 0.0f;  // time at which emission ended
    float duration_ = 5.0f;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 5.0f;
    Color startColor_ = Color::white();
    float startSize_ = 1.0f;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
