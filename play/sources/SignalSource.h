#pragma once
// What the signal sources share: their node, the release rule and the countdown on the play clock. When its cause
// ends a source stays on for its time-out (ObjDataSave::TimeDeaktiv): "∞" keeps it on, "0" switches it off at
// once, any other time counts down by 0.016 s per tick of the play clock, with a tick sound every 60 ticks.

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/signals/Output.h"

namespace play {

class SignalSource : public engine::Behaviour {
public:
    // Seconds taken from the remaining time on each tick of the play clock.
    static constexpr float kTick = 0.016f;
    // Ticks between two tick sounds.
    static constexpr std::int32_t kTicksPerSound = 60;

    engine::Ref<level::Output> Imput;              // the source's node
    engine::Ref<level::ObjDataSave> ObjDataSave;   // its object data; its own object's unless the template sets it
    engine::AudioClipRef audioTimer;               // the tick sound
    engine::Ref<engine::AudioSource> audioSource;  // its own object's
    float TimeChet = 0.0f;                         // seconds left
    bool TimerAktiv = false;                       // the countdown runs
    std::int32_t ShetTik = 0;                      // ticks since the last tick sound

    // Takes the audio source, object data and node of its own object where unset and joins the play clock.
    void awake() override;
    // Leaves the play clock.
    void onDestroy() override;

    // One tick of the play clock: while counting down, sounds every 60 ticks and takes 0.016 s; the first tick that
    // finds no time left switches off.
    void TimerUpdate();

protected:
    // The release rule, run when the cause ends.
    void release();
    // Switches the source off (ends the countdown).
    virtual void DeAktivTime() = 0;
    // Sets the node, raises its event and, with `recolour`, colours the drawn links.
    void publish(bool on, bool recolour);
    void playOnce(const engine::AudioClipRef& clip);

private:
    engine::Event<>::Handle clock_ = 0;
};

}  // namespace play
