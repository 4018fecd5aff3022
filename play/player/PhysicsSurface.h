#pragma once
// The footstep sounds of a surface, a data asset ("<name>.json" of these fields): light steps, and heavy ones for a
// step at least HeavyStepThreshold strong.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Reflect.h"

namespace play::EasyPhysicsSurfaces {

class PhysicsSurface {
public:
    float HeavyStepThreshold = 0.7f;
    std::vector<engine::AudioClipRef> Footsteps;
    std::vector<engine::AudioClipRef> HeavyFootsteps;

    ENGINE_REFLECT(PhysicsSurface, HeavyStepThreshold, Footsteps, HeavyFootsteps)

    // A random heavy clip for a step of at least the threshold when there are heavy clips, else a random light
    // one; nullptr when the chosen list is empty.
    engine::AudioClipRef GetFootstepSound(float strength) const;
};

}  // namespace play::EasyPhysicsSurfaces
