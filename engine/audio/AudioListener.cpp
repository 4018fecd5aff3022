/*
 * Makes a listener the audio system's current one when enabled and withdraws it when disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace engine {

void AudioListener::onEnable() { runtime().system<AudioSystem>().setListener(this); }

void AudioListener::onDisable() {
    AudioSystem& audio = runtime().system<AudioSystem>();
    // A listener enabled later may have taken over and must stay.
    if (audio.listener() == this) audio.setListener(nullptr);
}

}  // namespace engine
