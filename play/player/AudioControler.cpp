/*
 * Both switches end in one volume tween on the audio source, which starts from the volume reached
 * so far.
 */
#include "play/player/AudioControler.h"

#include "engine/anim/TweenSystem.h"
#include "engine/core/Log.h"

namespace play {

engine::Ref<AudioControler> AudioControler::audioControler;

void AudioControler::EpicAudioActive() {
    engine::Log::info("EpicAudioActive");
    fadeTo(kEpicVolume);
}

void AudioControler::EpicAudioDeActive() {
    engine::Log::info("EpicAudioDeActive");
    fadeTo(0.0f);
}

void AudioControler::fadeTo(float volume) {
    // Ending the old fade first keeps two tweens from writing the volume at once.
    tweenerActive.kill();
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    tweenerActive = engine::TweenSystem::of(runtime()).to<float>(
        source, [source] { return source->volume(); }, [source](float v) { source->setVolume(v); }, volume, speed);
}

}  // namespace play
