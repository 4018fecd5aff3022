/*
 * Both ways of playing from a collection draw through GetRandom(), whose null result for an empty
 * collection is what makes them silent.
 */
#include "play/player/AudioSourceExtension.h"

#include "engine/core/Random.h"

namespace play::EasyPhysicsSurfaces {

engine::AudioClipRef AudioSourceExtension::GetRandom(const std::vector<engine::AudioClipRef>& clips) {
    if (clips.empty()) return nullptr;
    // The index relies on the upper bound being excluded: three clips give 0, 1 or 2.
    return clips[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(clips.size())))];
}

void AudioSourceExtension::PlayOneShot(engine::AudioSource* source, const std::vector<engine::AudioClipRef>& clips) {
    // The draw comes before the source check, so a missing source still uses up a number of the
    // shared generator.
    engine::AudioClipRef clip = GetRandom(clips);
    if (source && clip) source->playOneShot(clip);
}

void AudioSourceExtension::PlayAtPosition(const engine::AudioClipRef& clip, engine::Vector3 position, float volume) {
    if (clip) engine::AudioSource::playClipAtPoint(clip, position, volume);
}

void AudioSourceExtension::PlayAtPosition(const std::vector<engine::AudioClipRef>& clips, engine::Vector3 position,
                                          float volume) {
    PlayAtPosition(GetRandom(clips), position, volume);
}

}  // namespace play::EasyPhysicsSurfaces
