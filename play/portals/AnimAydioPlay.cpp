/*
 * Uses the animator's "Play" flag as a gate: StartPlay tests it, plays and then raises it, while
 * StaticAydioPlay ignores it, and without an animator nothing holds back repeats.
 */
#include "play/portals/AnimAydioPlay.h"

namespace play {

engine::Ref<AnimAydioPlay> AnimAydioPlay::animAydioPlay;

void AnimAydioPlay::StartPlay(int index) {
    if (animator && animator->getBool("Play")) return;
    if (index >= 0 && static_cast<std::size_t>(index) < audioClips.size())
        StaticAydioPlay(audioClips[static_cast<std::size_t>(index)]);
    if (animator) animator->setBool("Play", true);
}

void AnimAydioPlay::StaticAydioPlay(const engine::AudioClipRef& clip) {
    if (audioSource && clip) audioSource->playOneShot(clip);
}

}  // namespace play
