#pragma once
// The headless audio backend: plays nothing, but keeps every voice it was given with its settings and a
// simulated play position, so tests can see what played, how, and whether it is still playing.

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
public:
    struct Voice {
        VoiceId id = 0;
        AudioVoice voice;  // as last updated
        double time = 0;   // seconds into the clip
        bool paused = false;
        bool active = true;
    };

    VoiceId start(const AudioVoice& voice) override;
    void stop(VoiceId id) override;
    void setPaused(VoiceId id, bool paused) override;
    void update(VoiceId id, const AudioVoice& voice) override;
    bool isActive(VoiceId id) const override;
    float time(VoiceId id) const override;
    void setListener(Vector3 position, Quaternion rotation) override;
    void advance(float seconds) override;

    // Every voice ever started, in start order.
    const std::vector<Voice>& voices() const { return voices_; }
    // The voice with this id, or nullptr.
    const Voice* find(VoiceId id) const;
    std::size_t activeCount() const;
    Vector3 listenerPosition() const { return listenerPosition_; }
    Quaternion listenerRotation() const { return listenerRotation_; }

private:
    Voice* lookup(VoiceId id);

    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    Vector3 listenerPosition_;
    Quaternion listenerRotation_;
};

}  // namespace engine
