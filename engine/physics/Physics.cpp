/*
 * Answers physics queries for game code over two worlds at once, the active scene's and the
 * persistent scene's. worlds() finds those that exist and syncs them; nearest() and gather() then
 * run the Synced form of a query on each and merge the results. Ignored pairs go to a single world
 * instead, that of the first collider's scene.
 */
#include "engine/physics/Physics.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// The worlds that exist, the active scene's first, each brought up to date. Bringing the active one up to
// date may hand colliders kept across loads over to the persistent scene's world, creating it.
std::array<PhysicsWorld*, 2> worlds() {
    SceneManager& scenes = Runtime::current().scenes();
    PhysicsWorld* active = scenes.activeScene().findService<PhysicsWorld>();
    if (active) active->syncTransforms();
    // This lookup has to stay below the first sync: done earlier, it could give null for a world
    // which that sync creates.
    PhysicsWorld* persistent = scenes.persistentScene().findService<PhysicsWorld>();
    if (persistent) persistent->syncTransforms();
    return {active, persistent};
}

// Appends the lists in the order of worlds(), so a sorted result is sorted within each world but
// not across both.
template <class T, class Query>
std::vector<T> gather(Query query) {
    std::vector<T> all;
    for (PhysicsWorld* world : worlds())
        if (world) {
            std::vector<T> some = query(*world);
            all.insert(all.end(), some.begin(), some.end());
        }
    return all;
}

// The nearest hit of query(world, hit) over the worlds.
template <class Query>
bool nearest(RaycastHit& hit, Query query) {
    bool found = false;
    for (PhysicsWorld* world : worlds()) {
        RaycastHit candidate;
        // The strict comparison leaves a tie with the active scene: with hits at distance 5 in
        // both worlds, the first one stays. Each world fills a fresh candidate, so a miss in the
        // second cannot disturb a hit from the first.
        if (world && query(*world, candidate) && (!found || candidate.distance < hit.distance)) {
            hit = candidate;
            found = true;
        }
    }
    return found;
}

// Asks for the service rather than looking for an existing one, so a pair can be ignored before a
// collider has joined the world.
PhysicsWorld& worldOf(const Collider& collider) { return collider.gameObject().scene().service<PhysicsWorld>(); }

}  // namespace

bool Physics::raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      TriggerHits triggers) {
    return nearest(hit, [&](PhysicsWorld& world, RaycastHit& candidate) {
        // The Synced form is enough, since worlds() has brought this world up to date just before.
        return world.raycastSynced(origin, direction, candidate, maxDistance, layerMask, triggers);
    });
}

std::vector<RaycastHit> Physics::raycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask, TriggerHits triggers) {
    return gather<RaycastHit>([&](PhysicsWorld& world) {
        return world.raycastAllSynced(origin, direction, maxDistance, layerMask, triggers);
    });
}

bool Physics::sphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         std::uint32_t layerMask, TriggerHits triggers) {
    return nearest(hit, [&](PhysicsWorld& world, RaycastHit& candidate) {
        return world.sphereCastSynced(origin, radius, direction, candidate, maxDistance, layerMask, triggers);
    });
}

std::vector<Collider*> Physics::overlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                              TriggerHits triggers) {
    return gather<Collider*>(
        [&](PhysicsWorld& world) { return world.overlapSphereSynced(center, radius, layerMask, triggers); });
}

std::vector<Collider*> Physics::overlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           std::uint32_t layerMask, TriggerHits triggers) {
    return gather<Collider*>([&](PhysicsWorld& world) {
        return world.overlapBoxSynced(center, halfExtents, orientation, layerMask, triggers);
    });
}

void Physics::ignoreCollision(const Collider& a, const Collider& b, bool ignore) {
    worldOf(a).ignoreCollision(a, b, ignore);
}

bool Physics::getIgnoreCollision(const Collider& a, const Collider& b) { return worldOf(a).isCollisionIgnored(a, b); }

PhysicsSettings& Physics::settings() { return Runtime::current().system<PhysicsSystem>().settings(); }

}  // namespace engine
