/*
 * Drives one VoiceMixer from two sides: SDL's audio thread pulls samples through fill, while the
 * public calls reach the mixer through locked. An instance comes only from open, which starts SDL
 * audio, gives the device the object's address and then unpauses it. The destructor closes the
 * device before quitting the subsystem.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <algorithm>
#include <cstring>

#include <SDL2/SDL.h>

namespace engine {

// The result is computed before the guard's destructor unlocks the device, and the guard also
// unlocks if action throws. It stands ahead of its callers because the auto return type must be
// deduced first.
template <class Action>
auto SdlAudioBackend::locked(Action action) const {
    SDL_LockAudioDevice(device_);
    struct Unlock {
        SDL_AudioDeviceID device;
        ~Unlock() { SDL_UnlockAudioDevice(device); }
    } unlock{device_};
    return action(mixer_);
}

Result<std::unique_ptr<SdlAudioBackend>> SdlAudioBackend::open() {
    using Opened = Result<std::unique_ptr<SdlAudioBackend>>;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Opened::failure(std::string("no audio: ") + SDL_GetError());
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::fill;
    wanted.userdata = backend.get();
    // Allowed changes are 0, so SDL converts when the hardware differs and fill can count on
    // stereo float.
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (backend->device_ == 0) {
        std::string error = std::string("no audio output device: ") + SDL_GetError();
        // device_ is still 0, so the destructor returns early and the subsystem has to be quit
        // here.
        backend.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Opened::failure(std::move(error));
    }
    SDL_PauseAudioDevice(backend->device_, 0);
    return Opened::success(std::move(backend));
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ == 0) return;
    // Ends the callbacks while mixer_, which they use, still exists.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::fill(void* self, std::uint8_t* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    int samples = bytes / static_cast<int>(sizeof(float));
    // The mixer adds to the buffer, so it must start silent. 8192 bytes are 2048 samples, or 1024
    // frames.
    std::fill(out, out + samples, 0.0f);
    // SDL holds the device lock while it runs this.
    static_cast<SdlAudioBackend*>(self)->mixer_.mix(out, samples / 2);
    for (int i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

AudioBackend::VoiceId SdlAudioBackend::start(const AudioVoice& voice) {
    return locked([&](VoiceMixer& m) { return m.start(voice); });
}

void SdlAudioBackend::stop(VoiceId id) {
    locked([&](VoiceMixer& m) { m.stop(id); });
}

void SdlAudioBackend::setPaused(VoiceId id, bool paused) {
    locked([&](VoiceMixer& m) { m.setPaused(id, paused); });
}

void SdlAudioBackend::update(VoiceId id, const AudioVoice& voice) {
    locked([&](VoiceMixer& m) { m.update(id, voice); });
}

bool SdlAudioBackend::isActive(VoiceId id) const {
    return locked([&](VoiceMixer& m) { return m.isActive(id); });
}

float SdlAudioBackend::time(VoiceId id) const {
    return locked([&](VoiceMixer& m) { return m.time(id); });
}

void SdlAudioBackend::setListener(Vector3 position, Quaternion rotation) {
    locked([&](VoiceMixer& m) { m.setListener(position, rotation); });
}

void SdlAudioBackend::advance(float) {
    locked([](VoiceMixer& m) { m.refreshGains(); });
}

}  // namespace engine
