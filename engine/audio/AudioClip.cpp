/*
 * Takes over the decoded samples and rejects channel counts and frequencies that the clip's length
 * calculations could not divide by.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(samples)) {
    if (channels_ < 1) throw std::invalid_argument("an audio clip needs at least one channel");
    if (frequency_ < 1) throw std::invalid_argument("an audio clip needs a frequency of at least 1 Hz");
    // The channel check has to come first, or 0 channels would divide by zero here.
    if (data_.size() % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument("audio clip samples are not a whole number of frames");
}

}  // namespace engine
