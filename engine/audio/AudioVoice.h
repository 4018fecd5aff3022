#pragma once
// What one playing sound is: the clip and how it is played. Sources hand these to the audio backend.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/math/Vector3.h"

namespace engine {

struct AudioVoice {
    AudioClipRef clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    std::shared_ptr<const AudioMixerGroup> group;  // none: straight to the output
    bool positioned = false;                       // played at a world point
    Vector3 position;
};

}  // namespace engine
