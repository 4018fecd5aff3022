#pragma once
// Where sound goes. The scene side (sources, listener) talks only to this interface; the recording backend
// stands in for tests and headless runs, a device backend plays through the sound card.

#include <cstdint>

#include "engine/audio/AudioVoice.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioBackend {
public:
    using VoiceId = std::uint64_t;  // 0 is never a voice

    virtual ~AudioBackend() = default;

    // Starts playing voice from its beginning and returns its id.
    virtual VoiceId start(const AudioVoice& voice) = 0;
    // Ends a voice; unknown and finished ids are ignored.
    virtual void stop(VoiceId id) = 0;
    virtual void setPaused(VoiceId id, bool paused) = 0;
    // Applies a changed volume, pitch, loop flag or group (the clip stays).
    virtual void update(VoiceId id, const AudioVoice& voice) = 0;
    // True until the voice played to its end (never for a loop) or was stopped, paused or not.
    virtual bool isActive(VoiceId id) const = 0;
    // Seconds into the clip; 0 for unknown ids.
    virtual float time(VoiceId id) const = 0;
    virtual void setListener(Vector3 position, Quaternion rotation) = 0;
    // Lets `seconds` of real time pass; a device backend follows its own clock and ignores it.
    virtual void advance(float seconds) = 0;
};

}  // namespace engine
