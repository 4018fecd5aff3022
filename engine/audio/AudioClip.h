#pragma once
// Decoded audio: interleaved float samples in [-1, 1], shared by every source that plays it.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Throws std::invalid_argument for fewer than one channel, a frequency below 1 Hz, or a sample count
    // that is not a whole number of frames.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int channels() const { return channels_; }
    // Sample frames per second.
    int frequency() const { return frequency_; }
    // Sample frames (one sample per channel).
    int samples() const { return static_cast<int>(data_.size() / static_cast<std::size_t>(channels_)); }
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    const std::vector<float>& data() const { return data_; }

private:
    std::string name_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
