/*
 * Builds and finds the groups of a mixer and routes named parameters to their volumes. Groups live
 * inside the mixer's deque, so master, addGroup and findGroup return them through share, which
 * ties each pointer to the mixer's lifetime. The constructor adds the master first, and later
 * calls rely on it being at the front.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) { groups_.emplace_back(*this, "Master", nullptr); }

std::shared_ptr<AudioMixer> AudioMixer::create(std::string name) {
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::share(AudioMixerGroup& group) {
    // The aliasing constructor points at the group but counts as an owner of the mixer.
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), &group);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::master() { return share(groups_.front()); }

std::shared_ptr<AudioMixerGroup> AudioMixer::addGroup(std::string name,
                                                      const std::shared_ptr<AudioMixerGroup>& parent) {
    AudioMixerGroup* under = parent ? parent.get() : &groups_.front();
    if (&under->audioMixer() != this) return nullptr;
    return share(groups_.emplace_back(*this, std::move(name), under));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::findGroup(std::string_view name) {
    for (AudioMixerGroup& group : groups_)
        if (group.name() == name) return share(group);
    return nullptr;
}

bool AudioMixer::exposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group) {
    if (!group || &group->audioMixer() != this) return false;
    // Exposing a name again redirects it to the new group.
    parameters_[std::move(parameter)] = group.get();
    return true;
}

bool AudioMixer::setFloat(std::string_view parameter, float decibels) {
    auto it = parameters_.find(std::string(parameter));
    if (it == parameters_.end()) return false;
    return it->second->setVolumeDecibels(decibels);
}

bool AudioMixer::getFloat(std::string_view parameter, float& value) const {
    auto it = parameters_.find(std::string(parameter));
    if (it == parameters_.end()) return false;
    value = it->second->volumeDecibels();
    return true;
}

float AudioMixer::volumeToDecibels(float volume) {
    // The negated comparison also catches NaN.
    if (!(volume > 0.0f)) return AudioMixerGroup::kMinDecibels;
    float decibels = 20.0f * std::log10(volume);
    // A volume of 0.5 gives about -6 dB; 0.00001 would give -100 and is raised to -80.
    return decibels < AudioMixerGroup::kMinDecibels ? AudioMixerGroup::kMinDecibels : decibels;
}

}  // namespace engine
