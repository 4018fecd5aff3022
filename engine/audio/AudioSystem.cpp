/*
 * Holds the backend and the current listener, and passes the clock's unscaled time and the
 * listener's pose on to the backend. A recording backend is created at once, so there is one to
 * use before another is installed.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<RecordingAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::frameStart(Runtime& runtime) { backend_->advance(runtime.clock().unscaledDeltaTime()); }

void AudioSystem::render(Runtime&) {
    AudioListener* active = listener_.get();
    // With no listener, or a disabled one, no new pose is sent.
    if (!active || !active->isActiveAndEnabled()) return;
    backend_->setListener(active->transform().position(), active->transform().rotation());
}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }

void AudioSystem::setListener(AudioListener* listener) { listener_ = listener; }

AudioListener* AudioSystem::listener() const { return listener_.get(); }

RecordingAudioBackend* AudioSystem::recording() { return dynamic_cast<RecordingAudioBackend*>(backend_.get()); }

}  // namespace engine
