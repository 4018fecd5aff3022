#pragma once
// Sound through the sound card: SDL2's default output device, 48 kHz stereo float, fed by a VoiceMixer on
// SDL's audio thread. Calls come from the main thread and lock the device around the mixer; the device keeps
// its own clock, so advance() only rereads the mixer groups' volumes.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/Result.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kRate = 48000;

    // Opens and starts the device. Fails, saying why, when there is no output device.
    static Result<std::unique_ptr<SdlAudioBackend>> open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId start(const AudioVoice& voice) override;
    void stop(VoiceId id) override;
    void setPaused(VoiceId id, bool paused) override;
    void update(VoiceId id, const AudioVoice& voice) override;
    bool isActive(VoiceId id) const override;
    float time(VoiceId id) const override;
    void setListener(Vector3 position, Quaternion rotation) override;
    void advance(float seconds) override;

private:
    SdlAudioBackend() : mixer_(kRate) {}
    static void fill(void* self, std::uint8_t* stream, int bytes);
    // Runs action on the mixer with the audio thread kept out.
    template <class Action>
    auto locked(Action action) const;

    std::uint32_t device_ = 0;  // SDL_AudioDeviceID
    mutable VoiceMixer mixer_;
};

}  // namespace engine
