/*
 * Keeps a group's volume in decibels and turns it into linear gain by multiplying up the parent
 * chain.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

bool AudioMixerGroup::setVolumeDecibels(float decibels) {
    if (std::isnan(decibels)) return false;
    volumeDecibels_ = math::clamp(decibels, kMinDecibels, kMaxDecibels);
    return true;
}

float AudioMixerGroup::gain() const {
    // -20 dB gives 0.1.
    float own = std::pow(10.0f, volumeDecibels_ / 20.0f);
    return parent_ ? own * parent_->gain() : own;
}

}  // namespace engine
