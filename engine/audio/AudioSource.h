#pragma once
// A sound emitter on a scene object: one clip played (and possibly looped) with play, plus any number of
// overlapping one-shots, all through the source's volume, pitch and mixer group. A disabled or inactive
// source plays nothing; disabling it stops what it plays.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    const AudioClipRef& clip() const { return clip_; }
    // A new clip stops the one playing.
    void setClip(AudioClipRef clip);
    float volume() const { return volume_; }
    // Limited to [0, 1]; applies to what is playing at once.
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    // Limited to [-3, 3]; the play position moves at |pitch| times real time.
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
    // nullptr: straight to the output.
    void setOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    // The mixer group comes from a mixer made by code, so a template leaves it out.
    ENGINE_REFLECT(AudioSource, (clip, setClip), (volume, setVolume), (pitch, setPitch), (loop, setLoop),
                   (outputAudioMixerGroup, setOutputAudioMixerGroup))

    // Plays the clip from its start (restarting it when it plays). Does nothing without a clip; logs a
    // warning and plays nothing when the source is disabled or its object inactive.
    void play();
    // Plays clip once over whatever plays, at volume * volumeScale; the same refusals as play.
    void playOneShot(AudioClipRef clip, float volumeScale = 1.0f);
    // Halts the clip and the one-shots where they are; unPause resumes them.
    void pause();
    void unPause();
    // Ends the clip and every one-shot.
    void stop();
    // True while the clip or a one-shot plays and the source is not paused.
    bool isPlaying() const;
    // Seconds into the clip played by play(); 0 when it does not play.
    float time() const;

    // Plays clip once at a world point (no source needed), through the current runtime's backend.
    static void playClipAtPoint(AudioClipRef clip, Vector3 position, float volume = 1.0f);

    void onDisable() override { stop(); }

private:
    bool canPlay() const;
    AudioBackend& backend() const;
    AudioVoice voice(const AudioClipRef& clip, float volumeScale, bool loop) const;
    // Pushes the settings to every voice still playing and forgets the finished ones.
    void updateVoices();

    struct OneShot {
        AudioBackend::VoiceId id;
        AudioClipRef clip;
        float volumeScale;
    };

    AudioClipRef clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    std::shared_ptr<AudioMixerGroup> group_;
    AudioBackend::VoiceId main_ = 0;
    std::vector<OneShot> oneShots_;
    bool paused_ = false;
};

}  // namespace engine
