#pragma once
// The placement fitter: put at a shot's hit point facing out of the wall, it checks that the portal's footprint
// is free of blocking geometry and, when an edge of the wall cell cuts into it, pushes itself sideways by the
// depth of the overlap. A footprint held from both sides cannot be freed and refuses the portal.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/Reflect.h"

namespace play {

class Portal;

class PortalTerasform : public engine::Behaviour {
public:
    // Footprint centre: x along right, y along up, z along forward (just off the wall, so the wall is no blocker).
    engine::Vector3 center{0.0f, 0.0f, 0.05f};
    engine::Vector3 colider{1.0f, 1.5f, 0.0f};                      // footprint size
    engine::Ref<Portal> portalFinalMove;                            // the portal being placed
    std::uint32_t layerMask = engine::PhysicsSettings::kAllLayers;  // what blocks a footprint
    float newPosX = 0.0f;
    float newPosY = 0.0f;
    engine::Ref<engine::Collider> collider2;  // blockers are measured at their point closest to it

    ENGINE_REFLECT(PortalTerasform, center, colider, layerMask, collider2)

    // True when the footprint is free, possibly after moving the fitter; false leaves it where it was.
    bool PortalNormalize();
    // The blockers inside the footprint, its half size divided by (shrink + 2).
    std::vector<engine::Collider*> colliderShek(float shrink);
    // Pushes the fitter off the blockers; false when they hold it from opposite sides or it stays blocked.
    bool RayShek(const std::vector<engine::Collider*>& colliders);
    // True when two of the hits face exactly opposite ways.
    static bool vectorNormailzeShek(const std::vector<engine::RaycastHit>& hits);
};

}  // namespace play
