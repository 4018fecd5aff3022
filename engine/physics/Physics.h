#pragma once
// Physics queries and settings of the current runtime, the way game code asks for them: queries look at the
// active scene's world and the persistent scene's (the nearest hit of both wins; lists hold the active
// scene's colliders first). See PhysicsWorld for the contract of each query.

#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

struct Physics {
    static bool raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = math::kInfinity,
                        std::uint32_t layerMask = PhysicsSettings::kDefaultRaycastLayers,
                        TriggerHits triggers = TriggerHits::Default);
    static std::vector<RaycastHit> raycastAll(Vector3 origin, Vector3 direction, float maxDistance = math::kInfinity,
                                              std::uint32_t layerMask = PhysicsSettings::kDefaultRaycastLayers,
                                              TriggerHits triggers = TriggerHits::Default);
    static bool sphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = math::kInfinity,
                           std::uint32_t layerMask = PhysicsSettings::kDefaultRaycastLayers,
                           TriggerHits triggers = TriggerHits::Default);
    static std::vector<Collider*> overlapSphere(Vector3 center, float radius,
                                                std::uint32_t layerMask = PhysicsSettings::kAllLayers,
                                                TriggerHits triggers = TriggerHits::Default);
    static std::vector<Collider*> overlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::identity(),
                                             std::uint32_t layerMask = PhysicsSettings::kAllLayers,
                                             TriggerHits triggers = TriggerHits::Default);

    // In the world of a's scene.
    static void ignoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    static bool getIgnoreCollision(const Collider& a, const Collider& b);

    static PhysicsSettings& settings();
    static Vector3 gravity() { return settings().gravity(); }
    static void setGravity(Vector3 gravity) { settings().setGravity(gravity); }
};

}  // namespace engine
