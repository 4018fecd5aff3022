#pragma once
// The player body as the portals see it: its per-portal wall lists, size, prediction and gravity, the body it
// carries, and the crossing: the motor is placed at once at the exit pose, the walk, gravity and smoothed move
// velocities turned through the pair (the gravity velocity by the exit's and entry's facing), the look and walk
// easing refreshed and the prediction made anew from the exit. Sits beside FirstPersonControllerPlay.

#include "play/player/FirstPersonControllerPlay.h"
#include "play/portals/PortalTraveller.h"

namespace play {

class PlayerPortalTraveller : public PortalTraveller {
public:
    ENGINE_REFLECT(PlayerPortalTraveller)

    ColliderList& IgnoredFor(int portalId) override;
    float Size() const override;
    engine::Vector3 PositionPrediction() const override;
    engine::Vector3 GravityVector() const override;
    engine::Collider* CarriedCollider() const override;
    void Cross(const PortalPassage& passage, engine::Vector3 position, engine::Quaternion rotation,
               const engine::AudioClipRef& clip) override;

private:
    FirstPersonControllerPlay& body() const;
};

}  // namespace play
