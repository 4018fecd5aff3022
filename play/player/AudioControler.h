#pragma once
// The music fader: when the player moves fast (a long fall, a fling through a portal) the music fades in, and it
// fades out again when the player slows down. The player body switches it.

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace play {

class AudioControler : public engine::Behaviour {
public:
    // The volume the music fades to while the player is fast.
    static constexpr float kEpicVolume = 0.13f;

    // The one that woke last; absent once it is destroyed.
    static engine::Ref<AudioControler> audioControler;

    bool EpicActive = false;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Tween tweenerActive;  // the running volume fade
    float speed = 1.0f;           // fade time, seconds

    ENGINE_REFLECT(AudioControler, audioSource, speed)

    void awake() override { audioControler = this; }

    // Logs "EpicAudioActive", stops the running fade where it stands and fades the music to kEpicVolume.
    void EpicAudioActive();
    // Logs "EpicAudioDeActive" and fades the music to silence the same way.
    void EpicAudioDeActive();

private:
    void fadeTo(float volume);
};

}  // namespace play
