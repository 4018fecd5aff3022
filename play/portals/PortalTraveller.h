#pragma once
// What a portal needs of the player body: its per-portal lists of walls the capsule passes through, the point it
// predicts for the next step, its gravity, and the crossing itself. The player's portal component implements it
// on the player object; the portals reach the one registered last.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace play {

class PortalPassage;

class PortalTraveller : public engine::Behaviour {
public:
    using ColliderList = std::vector<engine::Ref<engine::Collider>>;

    // The traveller registered last; absent once it is destroyed.
    static engine::Ref<PortalTraveller> current;

    // The walls ignored for one portal; an entry is made for an id that has none yet.
    virtual ColliderList& IgnoredFor(int portalId) = 0;
    // The capsule's size divisor (trigger boxes shrink with a larger player).
    virtual float Size() const = 0;
    virtual engine::Vector3 PositionPrediction() const = 0;
    virtual engine::Vector3 GravityVector() const = 0;
    // The collider being carried, which crosses with the player; nullptr while nothing is carried.
    virtual engine::Collider* CarriedCollider() const = 0;
    // Places the body at once at the exit pose, turns its velocities through the passage, refreshes its look and
    // prediction and plays the clip.
    virtual void Cross(const PortalPassage& passage, engine::Vector3 position, engine::Quaternion rotation,
                       const engine::AudioClipRef& clip) = 0;

protected:
    void awake() override { current = engine::Ref<PortalTraveller>(this); }
};

}  // namespace play
