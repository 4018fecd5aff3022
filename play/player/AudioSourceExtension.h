#pragma once
// Clip-picking helpers for sound effects: a uniformly random clip of a collection (from the shared random
// generator), played once on a source or at a world point. Missing clips and empty collections play nothing.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"

namespace play::EasyPhysicsSurfaces {

struct AudioSourceExtension {
    // A uniformly random element; nullptr for an empty collection.
    static engine::AudioClipRef GetRandom(const std::vector<engine::AudioClipRef>& clips);
    // A random clip once on the source, when both exist.
    static void PlayOneShot(engine::AudioSource* source, const std::vector<engine::AudioClipRef>& clips);
    // The clip (or a random one of the collection) at a world point, when it exists.
    static void PlayAtPosition(const engine::AudioClipRef& clip, engine::Vector3 position, float volume);
    static void PlayAtPosition(const std::vector<engine::AudioClipRef>& clips, engine::Vector3 position, float volume);
};

}  // namespace play::EasyPhysicsSurfaces
