#pragma once
// A mixer asset: a tree of groups under "Master" and parameters exposed by name, each driving the volume of
// one group in decibels. Groups are handed out as shared pointers that keep their mixer alive.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static std::shared_ptr<AudioMixer> create(std::string name);

    const std::string& name() const { return name_; }
    std::shared_ptr<AudioMixerGroup> master();
    // A new group under parent (the master when empty); a parent of another mixer is refused (nullptr).
    std::shared_ptr<AudioMixerGroup> addGroup(std::string name, const std::shared_ptr<AudioMixerGroup>& parent = {});
    // The first group with this name, or nullptr.
    std::shared_ptr<AudioMixerGroup> findGroup(std::string_view name);

    // Exposes the volume of one of this mixer's groups as a named parameter; false for a foreign group.
    bool exposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group);
    // Sets an exposed parameter in decibels, limited to [-80, 20] (so minus infinity gives -80). False for
    // an unknown parameter or NaN, which leave every volume as it was.
    bool setFloat(std::string_view parameter, float decibels);
    // The parameter's value in value; false (value untouched) for an unknown parameter.
    bool getFloat(std::string_view parameter, float& value) const;

    // 20 * log10(volume) for a linear volume, with silence (0 or less) at -80 dB instead of minus infinity.
    static float volumeToDecibels(float volume);

    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

private:
    explicit AudioMixer(std::string name);
    std::shared_ptr<AudioMixerGroup> share(AudioMixerGroup& group);

    std::string name_;
    std::deque<AudioMixerGroup> groups_;  // a deque keeps group addresses stable
    std::unordered_map<std::string, AudioMixerGroup*> parameters_;
};

}  // namespace engine
