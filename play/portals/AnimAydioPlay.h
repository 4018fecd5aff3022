#pragma once
// The gun's animation and sound player, also heard through the map loader and the lift: plays one of its clips
// once and raises the animator's "Play" (which stays set; a clip is not replayed while it is).

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace play {

class AnimAydioPlay : public engine::Behaviour {
public:
    // The player created last; absent once it is destroyed.
    static engine::Ref<AnimAydioPlay> animAydioPlay;

    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::AudioClipRef> audioClips;
    engine::Ref<engine::Animator> animator;

    ENGINE_REFLECT(AnimAydioPlay, audioSource, audioClips, animator)

    void awake() override { animAydioPlay = this; }

    // Plays clip `index` once unless "Play" is already set, then sets it. An index outside the clips plays nothing.
    void StartPlay(int index);
    // Plays a clip once on the same source.
    void StaticAydioPlay(const engine::AudioClipRef& clip);
};

}  // namespace play
