#pragma once
// A clip played once on a source; a missing source or clip plays nothing (templates may leave sounds out).

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace play {

inline void playOnce(engine::AudioSource* source, const engine::AudioClipRef& clip) {
    if (source && clip) source->playOneShot(clip);
}

}  // namespace play
