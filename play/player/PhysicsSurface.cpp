/*
 * Picks the heavy or light clip list by the step's strength and leaves the random draw, empty list
 * included, to AudioSourceExtension::GetRandom.
 */
#include "play/player/PhysicsSurface.h"

#include "play/player/AudioSourceExtension.h"

namespace play::EasyPhysicsSurfaces {

engine::AudioClipRef PhysicsSurface::GetFootstepSound(float strength) const {
    const bool heavy = strength >= HeavyStepThreshold && !HeavyFootsteps.empty();
    return AudioSourceExtension::GetRandom(heavy ? HeavyFootsteps : Footsteps);
}

}  // namespace play::EasyPhysicsSurfaces
