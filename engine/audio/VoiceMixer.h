#pragma once
// Mixes the playing voices into interleaved stereo float samples at the output rate. Each clip is
// resampled at its pitch (by linear interpolation) and played at the voice's volume times its mixer group's
// gain; a mono clip plays on both sides, a clip of more channels plays its first two. A voice at a world
// point is heard as 1 / distance beyond one unit from the listener, panned by the side of the listener it
// is on. A voice ends when it plays to its clip's end (never while looping) or is stopped; ended voices are
// forgotten. Not thread-safe: the device backend locks around every call.

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class VoiceMixer {
public:
    explicit VoiceMixer(int outputRate) : outputRate_(outputRate) {}

    AudioBackend::VoiceId start(const AudioVoice& voice);
    void stop(AudioBackend::VoiceId id);
    void setPaused(AudioBackend::VoiceId id, bool paused);
    // Takes volume, pitch, loop, group and place from voice; the clip stays.
    void update(AudioBackend::VoiceId id, const AudioVoice& voice);
    bool isActive(AudioBackend::VoiceId id) const;
    // Seconds into the clip; 0 for a voice that ended or never was.
    float time(AudioBackend::VoiceId id) const;
    void setListener(Vector3 position, Quaternion rotation);
    // Reads the mixer groups' gains again (their volumes change without an update).
    void refreshGains();
    // Adds `frames` frames (two samples each) of the voices to out and moves them on.
    void mix(float* out, int frames);

private:
    struct Voice {
        AudioBackend::VoiceId id;
        AudioVoice voice;
        double position = 0;  // in clip frames
        bool paused = false;
        float left = 0, right = 0;  // gains of the two sides
    };

    Voice* find(AudioBackend::VoiceId id);
    const Voice* find(AudioBackend::VoiceId id) const;
    // Works out the side gains from the voice's settings and the listener.
    void place(Voice& v) const;

    int outputRate_;
    std::vector<Voice> voices_;
    AudioBackend::VoiceId nextId_ = 1;
    Vector3 listenerPosition_;
    Quaternion listenerRotation_ = Quaternion::identity();
};

}  // namespace engine
