#pragma once
// The physics world of one scene (a scene service: scene.service<PhysicsWorld>()). It holds the scene's
// enabled colliders and rigid bodies in a Bullet world. Every query first brings transforms moved since the
// last query or step into the world, so it sees the scene as it is at that moment; the scene's list of changed
// transforms makes that free while nothing moved, and a look at what is below the changed ones only otherwise.
// PhysicsSystem steps it.

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"

class btCollisionShape;
class btTransform;

namespace engine {

class CharacterMotor;
class Collider;
class PhysicsSystem;
class RigidBody;

namespace physics::internal {
class BulletWorld;
class CapsuleMover;
struct BodyProxy;
struct ColliderProxy;
struct ContactRecord;
}  // namespace physics::internal

class PhysicsWorld : public SceneService {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    Scene& scene() const { return scene_; }
    // The runtime's settings (layers, collision matrix, gravity).
    PhysicsSettings& settings() const;

    // The nearest collider on the ray from origin along direction (any length) within maxDistance, on the
    // layers of layerMask. False (hit untouched) on a miss or a zero direction. A ray starting inside a box,
    // sphere or capsule does not hit it.
    bool raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = math::kInfinity,
                 std::uint32_t layerMask = PhysicsSettings::kDefaultRaycastLayers,
                 TriggerHits triggers = TriggerHits::Default);
    // Every collider on the ray, one hit each (its nearest), in the order of their instance ids.
    std::vector<RaycastHit> raycastAll(Vector3 origin, Vector3 direction, float maxDistance = math::kInfinity,
                                       std::uint32_t layerMask = PhysicsSettings::kDefaultRaycastLayers,
                                       TriggerHits triggers = TriggerHits::Default);
    // The first collider a sphere of this radius meets when moved from origin along direction; colliders it
    // already overlaps at the start are passed through. False on a miss, a zero direction or radius <= 0.
    bool sphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                    float maxDistance = math::kInfinity,
                    std::uint32_t layerMask = PhysicsSettings::kDefaultRaycastLayers,
                    TriggerHits triggers = TriggerHits::Default);
    // The colliders that touch or overlap the sphere / the oriented box, in the order of their instance ids.
    std::vector<Collider*> overlapSphere(Vector3 center, float radius,
                                         std::uint32_t layerMask = PhysicsSettings::kAllLayers,
                                         TriggerHits triggers = TriggerHits::Default);
    std::vector<Collider*> overlapBox(Vector3 center, Vector3 halfExtents,
                                      Quaternion orientation = Quaternion::identity(),
                                      std::uint32_t layerMask = PhysicsSettings::kAllLayers,
                                      TriggerHits triggers = TriggerHits::Default);

    // Stops (or restarts) contacts between two colliders of this world, whether enabled now or later.
    // Character motors and controllers pass through ignored pairs too.
    void ignoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    bool isCollisionIgnored(const Collider& a, const Collider& b) const;

    // Brings transforms moved since the last call into the world. Queries and steps do this themselves.
    void syncTransforms();
    // One physics step: pending body moves, character motors, the simulation, poses written back to
    // transforms; the step's touching pairs are appended to `contacts`.
    void simulate(float deltaTime, std::vector<physics::internal::ContactRecord>& contacts);

private:
    friend class CharacterMotor;
    friend class Collider;
    friend struct Physics;
    friend class RigidBody;
    friend class physics::internal::CapsuleMover;
    class Filter;
    enum class BodyChange { Settings, Shape, Kind };

    void addCollider(Collider& collider);
    // With reportExits false, the collider's contacts are dropped without exit callbacks.
    void removeCollider(Collider& collider, bool reportExits);
    void colliderChanged(Collider& collider);
    void addBody(RigidBody& body);
    // With reattach false (the body is being freed), its colliders are left out of the world.
    void removeBody(RigidBody& body, bool reattach = true);
    void bodyChanged(RigidBody& body, BodyChange change);
    void addMotor(CharacterMotor& motor);
    void removeMotor(CharacterMotor& motor);

    void attach(physics::internal::ColliderProxy& proxy);
    void detach(physics::internal::ColliderProxy& proxy);
    void reattach(physics::internal::ColliderProxy& proxy);
    physics::internal::BodyProxy* nearestBody(const Collider& collider) const;
    void createBodyObject(physics::internal::BodyProxy& body);
    void rebuildCompound(physics::internal::BodyProxy& body);
    void configure(physics::internal::BodyProxy& body);
    void teleport(physics::internal::BodyProxy& body);
    void refilter(physics::internal::ColliderProxy& proxy);
    void refilterAll();
    bool pairMayTouch(const physics::internal::ColliderProxy& a, const physics::internal::ColliderProxy& b) const;
    // Whether a query on these layers, with these trigger rules, sees the collider.
    bool queryAccepts(const physics::internal::ColliderProxy& proxy, std::uint32_t layerMask,
                      TriggerHits triggers) const;

    // The queries on the world as it stands (the public ones sync first).
    bool raycastSynced(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                       TriggerHits triggers);
    std::vector<RaycastHit> raycastAllSynced(Vector3 origin, Vector3 direction, float maxDistance,
                                             std::uint32_t layerMask, TriggerHits triggers);
    bool sphereCastSynced(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                          std::uint32_t layerMask, TriggerHits triggers);
    std::vector<Collider*> overlapSphereSynced(Vector3 center, float radius, std::uint32_t layerMask,
                                               TriggerHits triggers);
    std::vector<Collider*> overlapBoxSynced(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                            std::uint32_t layerMask, TriggerHits triggers);
    std::vector<Collider*> overlapping(const btCollisionShape& shape, const btTransform& pose, std::uint32_t layerMask,
                                       TriggerHits triggers);

    // syncTransforms in two halves: the scene's changes into the world, and the broadphase boxes of the bodies the
    // last step moved.
    void syncScene();
    // The registered bodies and colliders at or below the transforms changed since the last sync.
    void collectChanged();
    void refreshBodyBounds();
    void applyBodyMoves();
    void stepMotors(float deltaTime);
    void writeBack();
    void collectContacts(std::vector<physics::internal::ContactRecord>& contacts);

    Scene& scene_;
    PhysicsSystem& system_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<physics::internal::BulletWorld> bullet_;
    std::vector<std::unique_ptr<physics::internal::ColliderProxy>> colliders_;
    std::vector<std::unique_ptr<physics::internal::BodyProxy>> bodies_;
    std::vector<Ref<CharacterMotor>> motors_;
    std::vector<Ref<CharacterMotor>> motorsStepped_;
    std::unordered_set<std::uint64_t> ignoredPairs_;
    std::uint64_t matrixRevision_ = 0;
    std::size_t departuresSeen_ = 0;  // the scene's departures at the last sync
    bool boundsBehind_ = false;       // the last step moved bodies whose boxes are not refreshed yet
    Vector3 gravity_;
    // Scratch lists of syncTransforms, kept to avoid allocating on every query.
    std::vector<Transform*> changed_;
    std::vector<Collider*> checkColliders_;
    std::vector<RigidBody*> checkBodies_;
    std::vector<Collider*> leaving_, moving_;
    std::vector<RigidBody*> leavingBodies_, movingBodies_;
    std::vector<physics::internal::BodyProxy*> reshaped_;
};

}  // namespace engine
