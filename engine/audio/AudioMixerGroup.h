#pragma once
// One group of a mixer: sources routed to it play at its volume times the volumes of its parents.

#include <string>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    static constexpr float kMinDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
        : mixer_(mixer), name_(std::move(name)), parent_(parent) {}
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& name() const { return name_; }
    AudioMixer& audioMixer() const { return mixer_; }
    // nullptr for the mixer's master group.
    AudioMixerGroup* parent() const { return parent_; }

    float volumeDecibels() const { return volumeDecibels_; }
    // Limited to [kMinDecibels, kMaxDecibels], so minus infinity reads as -80 dB; NaN is refused (false).
    bool setVolumeDecibels(float decibels);
    // The linear gain of this group and all its parents together.
    float gain() const;

private:
    AudioMixer& mixer_;
    std::string name_;
    AudioMixerGroup* parent_;
    float volumeDecibels_ = 0.0f;
};

}  // namespace engine
