/*
 * Mirrors a scene's colliders and rigid bodies into a Bullet world, steps it and answers queries
 * on it. A collider's proxy either joins the compound shape of its dynamic body or owns a Bullet
 * object; attach and detach make and undo that choice. Before a step or query, syncScene carries
 * changes of transform, layer and scene into Bullet. After the step, writeBack carries body poses
 * back to the transforms and collectContacts turns Bullet's manifolds into records. The Synced
 * queries expect the caller to have synced; the plain ones do it themselves.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Runtime.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/Shapes.h"
#include "engine/physics/internal/WorldQueries.h"

namespace engine {

using physics::internal::BodyProxy;
using physics::internal::ColliderProxy;
using physics::internal::ContactRecord;
using physics::internal::forEachShape;
using physics::internal::fromBt;
using physics::internal::Motion;
using physics::internal::Pose;
using physics::internal::ShapeHit;
using physics::internal::toBt;

namespace {

// Solid pairs count as touching up to this gap, so that resting contacts do not flicker in and out.
constexpr float kContactOffset = 0.01f;

// Puts the smaller instance id first, so that (a, b) and (b, a) give the same key and an ignored
// pair needs one entry only.
std::uint64_t pairKey(const Collider& a, const Collider& b) {
    return a.instanceId() < b.instanceId() ? ContactRecord::keyOf(a, b) : ContactRecord::keyOf(b, a);
}

// The world pose of a collider's shape on its own Bullet object.
btTransform ownShapePose(const Pose& pose, Vector3 center) {
    // A btTransform here carries only rotation and position; the scale is already built into the
    // shape by createShape, so it is applied to the centre alone. At scale 2, a centre of (0, 1,
    // 0) on an unrotated object lands 2 above the object's position.
    return toBt(pose.position + pose.rotation * Vector3::scale(pose.scale, center), pose.rotation);
}

// The pose of a collider's shape in its body's frame (positions in world units), from the local values of
// the transforms in between only, so that it reads the same every time while nothing moves.
void poseInBody(const Collider& collider, Vector3 center, const Transform& bodyObject, Vector3& position,
                Quaternion& rotation) {
    Vector3 p = center;
    Quaternion q = Quaternion::identity();
    // Climbs from the collider to the body, taking the point through the scale, rotation and
    // position of each transform on the way. A collider on the body's own object skips the loop
    // and keeps its centre.
    for (const Transform* t = &collider.transform(); t && t != &bodyObject; t = t->parent()) {
        p = t->localPosition() + t->localRotation() * Vector3::scale(t->localScale(), p);
        q = t->localRotation() * q;
    }
    // The loop stops before the body's transform, so its scale is applied here. With the child at
    // local (1, 0, 0), a centre of (0, 0.5, 0) and a body scale of 2, p is (1, 0.5, 0) and
    // position becomes (2, 1, 0).
    position = Vector3::scale(bodyObject.lossyScale(), p);
    rotation = q;
}

// The volume of the box around the shape in its own frame, a rough weight for the centre of mass.
// A sphere of radius 1 counts as 2 * 2 * 2 = 8, not as its true 4.19.
float boundsVolume(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    btVector3 size = max - min;
    return static_cast<float>(size.x() * size.y() * size.z());
}

// The velocity a collider brought into a contact. Contacts are collected after the step, when the
// solver has already changed a dynamic body's velocity, so the value saved before the step is
// used.
Vector3 velocityOf(const ColliderProxy& proxy) {
    if (proxy.motion == Motion::Dynamic) return proxy.body->velocityBeforeStep;
    if (proxy.motion == Motion::Kinematic && proxy.object) return fromBt(proxy.object->getLinearVelocity());
    return Vector3::zero();
}

// Removes in constant time by moving the last entry into the gap and correcting its slot, so the
// list does not keep its order. Of slots 0 to 3, removing 1 puts the entry of slot 3 there. The
// item is destroyed, so callers must not touch it afterwards.
template <class T>
void swapRemove(std::vector<std::unique_ptr<T>>& list, T& item) {
    std::size_t slot = item.slot;
    if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        list[slot]->slot = slot;
    }
    list.pop_back();
}

}  // namespace

// Lets Bullet ask about whole objects where pairMayTouch judges single colliders. A compound holds
// several, and one permitted pair of shapes lets the two objects through; collectContacts
// therefore checks each contact's own pair again.
class PhysicsWorld::Filter : public physics::internal::PairFilter {
public:
    explicit Filter(const PhysicsWorld& world) : world_(world) {}
    bool mayTouch(const btCollisionObject& a, const btCollisionObject& b) const override {
        bool touch = false;
        forEachShape(a, [&](const ColliderProxy& first, const btCollisionShape&, const btTransform&) {
            forEachShape(b, [&](const ColliderProxy& second, const btCollisionShape&, const btTransform&) {
                touch = touch || world_.pairMayTouch(first, second);
            });
        });
        return touch;
    }

private:
    const PhysicsWorld& world_;
};

// filter_ has to be initialised before bullet_, which takes a reference to it. The revision and
// gravity are taken over as they stand, so the first sync and step only react to changes made
// after this point.
PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      system_(scene.runtime().system<PhysicsSystem>()),
      filter_(std::make_unique<Filter>(*this)),
      bullet_(std::make_unique<physics::internal::BulletWorld>(*filter_)),
      matrixRevision_(system_.settings().matrixRevision()),
      gravity_(system_.settings().gravity()) {}

PhysicsWorld::~PhysicsWorld() {
    // Components can outlive the world. With these pointers cleared, a collider destroyed later
    // finds no world and does not call into this one.
    for (auto& proxy : colliders_) {
        proxy->collider->proxy_ = nullptr;
        proxy->collider->world_ = nullptr;
    }
    for (auto& body : bodies_) {
        body->body->proxy_ = nullptr;
        body->body->world_ = nullptr;
    }
    // Bullet lets go of the objects before the proxies that own them go.
    bullet_.reset();
}

PhysicsSettings& PhysicsWorld::settings() const { return system_.settings(); }

// ---- registration -------------------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& collider) {
    // A collider registered in any world is left as it is, so one that changes worlds must be
    // removed from the old one first.
    if (collider.proxy_) return;
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
    proxy->slot = colliders_.size();
    collider.proxy_ = proxy.get();
    collider.world_ = this;
    collider.contacts_ = &system_.contacts();
    colliders_.push_back(std::move(proxy));
    attach(*collider.proxy_);
}

void PhysicsWorld::removeCollider(Collider& collider, bool reportExits) {
    ColliderProxy* proxy = collider.proxy_;
    if (!proxy || collider.world_ != this) return;
    // Bullet has to let go of the object and the shape before swapRemove destroys the proxy that
    // owns them.
    detach(*proxy);
    collider.proxy_ = nullptr;
    collider.world_ = nullptr;
    swapRemove(colliders_, *proxy);
    if (reportExits)
        system_.contacts().colliderRemoved(collider);
    else
        system_.contacts().forget(collider);
    // A collider that is merely disabled or moved keeps its ignored pairs here, so they hold again
    // when it returns. Only a dead one's entries are dropped, whichever half of the key its id is
    // in.
    if (!collider.isAlive())
        std::erase_if(ignoredPairs_, [&](std::uint64_t key) {
            // Narrowing to 32 bits first keeps a negative id from filling the upper half with sign
            // bits: -1 becomes 0xFFFFFFFF, which can match half a key.
            auto id = static_cast<std::uint64_t>(static_cast<std::uint32_t>(collider.instanceId()));
            return (key >> 32) == id || (key & 0xFFFFFFFFu) == id;
        });
}

void PhysicsWorld::colliderChanged(Collider& collider) {
    if (collider.proxy_ && collider.world_ == this) reattach(*collider.proxy_);
}

void PhysicsWorld::addBody(RigidBody& body) {
    if (body.proxy_) return;
    auto proxy = std::make_unique<BodyProxy>();
    proxy->body = &body;
    proxy->slot = bodies_.size();
    proxy->pose = Pose::of(body.transform());
    body.proxy_ = proxy.get();
    body.world_ = this;
    // A kinematic body gets no Bullet object. It is a proxy that its colliders refer to, while
    // each collider with a shape has a kinematic object of its own.
    if (!body.isKinematic()) createBodyObject(*proxy);
    bodies_.push_back(std::move(proxy));
    // Colliders at and below the body that were static or belonged to an outer body now move with it.
    for (Collider* collider : body.gameObject().getComponentsInChildren<Collider>())
        if (collider->proxy_ && collider->world_ == this && nearestBody(*collider) != collider->proxy_->body)
            reattach(*collider->proxy_);
}

void PhysicsWorld::removeBody(RigidBody& body, bool reattach) {
    BodyProxy* proxy = body.proxy_;
    if (!proxy || body.world_ != this) return;
    if (proxy->object) {
        // The velocities go back to the component, because createBodyObject reads them from there
        // when the body is added again, here or in another world.
        body.velocity_ = fromBt(proxy->object->getLinearVelocity());
        body.angularVelocity_ = fromBt(proxy->object->getAngularVelocity());
        bullet_->remove(*proxy->object);
        proxy->object.reset();
    }
    body.proxy_ = nullptr;
    body.world_ = nullptr;
    // A copy, since detach erases from the original list. The body's proxy_ is already null, so
    // attach will pass it over and find an outer body or none. Its Bullet object is gone too, so
    // the compound rebuilds that detach asks for return at once.
    std::vector<ColliderProxy*> attached = proxy->attached;
    for (ColliderProxy* collider : attached) detach(*collider);
    swapRemove(bodies_, *proxy);
    if (reattach)
        for (ColliderProxy* collider : attached) attach(*collider);
}

void PhysicsWorld::bodyChanged(RigidBody& body, BodyChange change) {
    BodyProxy* proxy = body.proxy_;
    if (!proxy || body.world_ != this) return;
    // Being kinematic or dynamic decides whether the body has a Bullet object and how its
    // colliders are held. Taking it out and adding it again rebuilds all of that, and the velocity
    // survives through the component's fields.
    if (change == BodyChange::Kind) {
        removeBody(body);
        addBody(body);
    } else if (proxy->dynamic()) {
        if (change == BodyChange::Shape) rebuildCompound(*proxy);
        configure(*proxy);
        // A sleeping body would not respond to a change, such as gravity switched on, until
        // something else woke it.
        proxy->object->activate(true);
    }
}

void PhysicsWorld::addMotor(CharacterMotor& motor) {
    // A motor listed twice would be moved twice in a step.
    if (std::find(motors_.begin(), motors_.end(), &motor) == motors_.end()) motors_.emplace_back(&motor);
}

void PhysicsWorld::removeMotor(CharacterMotor& motor) {
    // Drops entries whose motor has died along with the one asked for.
    std::erase_if(motors_, [&](const Ref<CharacterMotor>& m) { return !m || m.get() == &motor; });
}

// ---- collider attachment ------------------------------------------------------------------------------

BodyProxy* PhysicsWorld::nearestBody(const Collider& collider) const {
    // Starts at the collider's own object. A body not registered in this world is passed over, so
    // a collider below it can belong to a body further up.
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        RigidBody* body = t->gameObject().getComponent<RigidBody>();
        if (body && body->proxy_ && body->world_ == this) return body->proxy_;
    }
    return nullptr;
}

void PhysicsWorld::attach(ColliderProxy& proxy) {
    Collider& collider = *proxy.collider;
    // Expects a proxy that is new or has been through detach. The pose, parent and layer noted
    // here are what syncScene later compares with the scene to find out what changed.
    proxy.pose = Pose::of(collider.transform());
    proxy.parent = collider.transform().parent();
    proxy.layer = collider.gameObject().layer();
    proxy.trigger = collider.isTrigger();
    proxy.body = nearestBody(collider);
    // Noted even if no shape follows, so that removing the body also finds this collider and
    // attaches it anew.
    if (proxy.body) proxy.body->attached.push_back(&proxy);
    proxy.shape = collider.createShape(proxy.pose.scale);
    proxy.motion = Motion::Static;
    // Without geometry the collider stays registered but has no Bullet object. A later reattach,
    // after a change of geometry or scale for instance, tries again.
    if (!proxy.shape) return;

    // Only solid, convex shapes join the compound and move with the simulation. Triggers,
    // self-moving colliders and other shapes on a dynamic body get a kinematic object below that
    // follows the transforms.
    if (proxy.body && proxy.body->dynamic() && !proxy.trigger && !collider.selfMoving() && proxy.shape->isConvex()) {
        proxy.motion = Motion::Dynamic;
        poseInBody(collider, collider.shapeCenter(), proxy.body->body->transform(), proxy.bodyPosition,
                   proxy.bodyRotation);
        proxy.body->children.push_back(&proxy);
        rebuildCompound(*proxy.body);
        return;
    }

    proxy.motion = proxy.body || collider.selfMoving() ? Motion::Kinematic : Motion::Static;
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, proxy.shape.get());
    proxy.object = std::make_unique<btRigidBody>(info);
    // Bullet flags an object of zero mass as static when it is built. That flag is cleared first,
    // or a kinematic object would carry both.
    int flags = proxy.object->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
    flags |=
        proxy.motion == Motion::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    flags |= proxy.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    proxy.object->setCollisionFlags(flags);
    // Bullet does not derive a velocity for a sleeping kinematic object, so this one must stay
    // awake to push what it meets.
    if (proxy.motion == Motion::Kinematic) proxy.object->setActivationState(DISABLE_DEACTIVATION);
    proxy.object->setUserIndex(ColliderProxy::kTag);
    proxy.object->setUserPointer(&proxy);
    btTransform pose = ownShapePose(proxy.pose, collider.shapeCenter());
    proxy.object->setWorldTransform(pose);
    // Both poses start out equal, so the first step does not take the placement for a movement and
    // give the object a velocity.
    proxy.object->setInterpolationWorldTransform(pose);
    bullet_->add(*proxy.object);
}

void PhysicsWorld::detach(ColliderProxy& proxy) {
    // The Bullet object and the body's compound hold plain pointers to the shape. Both are dealt
    // with before the shape is freed at the end; resetting it earlier would leave them dangling.
    if (proxy.object) {
        bullet_->remove(*proxy.object);
        proxy.object.reset();
    }
    if (BodyProxy* body = proxy.body) {
        std::erase(body->attached, &proxy);
        if (proxy.motion == Motion::Dynamic) {
            std::erase(body->children, &proxy);
            rebuildCompound(*body);
        }
    }
    proxy.body = nullptr;
    proxy.childIndex = -1;
    proxy.motion = Motion::Static;
    proxy.shape.reset();
}

void PhysicsWorld::reattach(ColliderProxy& proxy) {
    detach(proxy);
    attach(proxy);
}

// ---- dynamic bodies -----------------------------------------------------------------------------------

void PhysicsWorld::createBodyObject(BodyProxy& body) {
    // An empty compound, because btRigidBody needs a shape from the start. The colliders come in
    // later through attach, each causing a rebuild.
    body.compound = std::make_unique<btCompoundShape>(false, 0);
    btRigidBody::btRigidBodyConstructionInfo info(body.body->mass(), nullptr, body.compound.get());
    body.object = std::make_unique<btRigidBody>(info);
    body.object->setCollisionFlags(body.object->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body.object->setUserIndex(BodyProxy::kTag);
    body.object->setUserPointer(&body);
    // Starts from the component's stored velocity, so a body that was removed and added again
    // carries on moving as before.
    body.object->setLinearVelocity(toBt(body.body->velocity_));
    body.object->setAngularVelocity(toBt(body.body->angularVelocity_));
    rebuildCompound(body);
}

void PhysicsWorld::rebuildCompound(BodyProxy& body) {
    if (!body.object) return;
    btRigidBody& object = *body.object;
    // The object is out of the world while its shape and mass change, and adding it at the end
    // gives it a fresh box and fresh pairs. A newly created object has no broadphase handle yet
    // and skips this.
    if (object.getBroadphaseHandle()) bullet_->remove(object);
    RigidBody& rigidBody = *body.body;

    Vector3 center;
    // An explicit centre of mass wins. Otherwise a single child gives its own centre, several give
    // an average weighted by box volume, and a body without children keeps its origin.
    if (rigidBody.centerOfMass_) {
        center = *rigidBody.centerOfMass_;
    } else if (body.children.size() == 1) {
        center = body.children.front()->bodyPosition;
    } else if (!body.children.empty()) {
        // For volumes 1 at x = 0 and 3 at x = 4, the centre is (0 * 1 + 4 * 3) / 4 = 3. A total of
        // zero falls back to the origin instead of dividing by it.
        float total = 0.0f;
        for (const ColliderProxy* child : body.children) {
            float volume = boundsVolume(*child->shape);
            center += child->bodyPosition * volume;
            total += volume;
        }
        center = total > 0.0f ? center / total : Vector3::zero();
    }
    body.centerOfMass = center;

    // Bullet takes a body's origin as its centre of mass, so the children are shifted by -center.
    // teleport and writeBack convert between this origin and the transform's, and must use the
    // same centre.
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.children.size()));
    for (std::size_t i = 0; i < body.children.size(); ++i) {
        ColliderProxy& child = *body.children[i];
        // Children keep the same index in the list and in the compound, so an index Bullet reports
        // for a contact can be led back to a collider.
        child.childIndex = static_cast<int>(i);
        compound->addChildShape(toBt(child.bodyPosition - center, child.bodyRotation), child.shape.get());
    }
    // Stays zero for a body without children. Bullet reads zero inertia as no response to torque,
    // so such a body can fall but is not set spinning.
    btVector3 inertia(0, 0, 0);
    // A lone, unrotated child at the centre supplies its own exact inertia, while a compound
    // estimates it from its bounding box. For a sphere of mass 1 and radius 1 that is 0.4 instead
    // of about 0.67.
    if (body.children.size() == 1 && body.children.front()->bodyRotation == Quaternion::identity() &&
        body.children.front()->bodyPosition == center)
        body.children.front()->shape->calculateLocalInertia(rigidBody.mass(), inertia);
    else if (!body.children.empty())
        compound->calculateLocalInertia(rigidBody.mass(), inertia);
    // The object is switched to the new compound before the assignment below frees the old one.
    object.setCollisionShape(compound.get());
    body.compound = std::move(compound);
    object.setMassProps(rigidBody.mass(), inertia);
    object.updateInertiaTensor();
    configure(body);
    // The Bullet pose is that of the centre of mass. That centre may have moved although the
    // object did not, so the pose is computed again from body.pose.
    teleport(body);
    bullet_->add(object);
}

void PhysicsWorld::configure(BodyProxy& body) {
    btRigidBody& object = *body.object;
    const RigidBody& rigidBody = *body.body;
    // Gravity is set per body, so that the world's own gravity never overrides a body's choice.
    object.setFlags(object.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    object.setGravity(rigidBody.useGravity() ? toBt(gravity_) : btVector3(0, 0, 0));
    // Bullet's own damping stays off, as simulate applies drag itself.
    object.setDamping(0, 0);
    Freeze frozen = rigidBody.constraints();
    auto factor = [&](Freeze axis) { return isFrozen(frozen, axis) ? btScalar(0) : btScalar(1); };
    object.setLinearFactor({factor(Freeze::PositionX), factor(Freeze::PositionY), factor(Freeze::PositionZ)});
    object.setAngularFactor({factor(Freeze::RotationX), factor(Freeze::RotationY), factor(Freeze::RotationZ)});
    // The factors only hold back later impulses, so speed along a newly frozen axis would carry
    // on. With PositionX frozen, (3, 1, 0) becomes (0, 1, 0).
    object.setLinearVelocity(object.getLinearVelocity() * object.getLinearFactor());
    object.setAngularVelocity(object.getAngularVelocity() * object.getAngularFactor());
}

void PhysicsWorld::teleport(BodyProxy& body) {
    // Places the object from body.pose, which callers must have updated first. With a centre of
    // mass of (0, 1, 0) and no rotation, a body at (5, 2, 0) puts the Bullet object at (5, 3, 0).
    btTransform pose = toBt(body.pose.position + body.pose.rotation * body.centerOfMass, body.pose.rotation);
    body.object->setWorldTransform(pose);
    body.object->setInterpolationWorldTransform(pose);
    body.object->activate(true);
    // rebuildCompound comes here while the object is out of the world and has no box to update.
    if (body.object->getBroadphaseHandle()) bullet_->updateAabb(*body.object);
}

// ---- filtering ----------------------------------------------------------------------------------------

void PhysicsWorld::refilter(ColliderProxy& proxy) {
    // The pairs belong to whichever Bullet object holds the shape, the collider's own or its
    // body's. For a compound this filters the pairs of its other children again too. A collider
    // without a shape has neither object.
    if (proxy.object)
        bullet_->refilter(*proxy.object);
    else if (proxy.motion == Motion::Dynamic)
        bullet_->refilter(*proxy.body->object);
}

void PhysicsWorld::refilterAll() {
    for (auto& proxy : colliders_)
        if (proxy->object) bullet_->refilter(*proxy->object);
    for (auto& body : bodies_)
        if (body->object) bullet_->refilter(*body->object);
}

bool PhysicsWorld::pairMayTouch(const ColliderProxy& a, const ColliderProxy& b) const {
    // Colliders of one body do not touch each other. The null check matters: two colliders without
    // a body have equal pointers but are not parts of one thing.
    if (a.body && a.body == b.body) return false;
    if (!settings().layersCollide(a.layer, b.layer)) return false;
    if (isCollisionIgnored(*a.collider, *b.collider)) return false;
    // Triggers need something that moves; solid contacts need something the simulation moves.
    if (a.trigger || b.trigger) return a.motion != Motion::Static || b.motion != Motion::Static;
    // So a kinematic platform makes no contact with solid static ground, yet it does set off a
    // static trigger.
    return a.motion == Motion::Dynamic || b.motion == Motion::Dynamic;
}

bool PhysicsWorld::queryAccepts(const ColliderProxy& proxy, std::uint32_t layerMask, TriggerHits triggers) const {
    // A layer outside 0..31 has no bit, so not even a query with all layers finds such a collider.
    // The trigger setting is looked up per query and only matters for triggers.
    return (PhysicsSettings::layerBit(proxy.layer) & layerMask) != 0 &&
           (!proxy.trigger || settings().hitsTriggers(triggers));
}

void PhysicsWorld::ignoreCollision(const Collider& a, const Collider& b, bool ignore) {
    if (&a == &b) return;
    std::uint64_t key = pairKey(a, b);
    bool changed = ignore ? ignoredPairs_.insert(key).second : ignoredPairs_.erase(key) > 0;
    if (!changed) return;
    // Filtering one side again is enough, since the pair is among the pairs of both. If neither is
    // registered, the entry simply waits and counts once they join.
    if (a.proxy_ && a.world_ == this)
        refilter(*a.proxy_);
    else if (b.proxy_ && b.world_ == this)
        refilter(*b.proxy_);
}

bool PhysicsWorld::isCollisionIgnored(const Collider& a, const Collider& b) const {
    // This is asked for each candidate pair, so the empty check spares building a key and a lookup
    // when nothing is ignored.
    return !ignoredPairs_.empty() && ignoredPairs_.contains(pairKey(a, b));
}

// ---- keeping up with the scene ------------------------------------------------------------------------

void PhysicsWorld::syncTransforms() {
    syncScene();
    // A query needs both parts: the changes made in the scene, and the broadphase boxes of bodies
    // the last step moved. With stale boxes it could miss a body at its new place.
    refreshBodyBounds();
}

void PhysicsWorld::refreshBodyBounds() {
    // writeBack sets this flag after a step, so only the first of several queries pays for the
    // update.
    if (!boundsBehind_) return;
    boundsBehind_ = false;
    for (auto& body : bodies_)
        if (body->object && body->object->isActive()) bullet_->updateAabb(*body->object);
}

void PhysicsWorld::collectChanged() {
    scene_.takeChangedTransforms(changed_);
    if (scene_.departures() != departuresSeen_) {
        // Objects left for another scene: they stand below none of this scene's transforms, so every registered
        // one is looked at.
        departuresSeen_ = scene_.departures();
        for (auto& body : bodies_) checkBodies_.push_back(body->body);
        for (auto& proxy : colliders_) checkColliders_.push_back(proxy->collider);
    } else {
        // Goes through the whole subtree, since a moved parent carries along children that are not
        // in the list themselves. Only components registered in this world are taken, which is why
        // syncScene may use their proxy_ without a null check.
        std::function<void(Transform&)> visit = [&](Transform& transform) {
            for (const auto& component : transform.gameObject().components()) {
                if (auto* collider = componentAs<Collider>(component.get()); collider && collider->world_ == this)
                    checkColliders_.push_back(collider);
                else if (auto* body = componentAs<RigidBody>(component.get()); body && body->world_ == this)
                    checkBodies_.push_back(body);
            }
            for (Transform* child : transform.children()) visit(*child);
        };
        for (Transform* transform : changed_) visit(*transform);
        // Each once (a changed transform may stand below another), in the order of the world's lists.
        auto sortBySlot = [](auto& list) {
            // Equal slots mean the same component, so sorting by slot brings duplicates side by
            // side, as std::unique needs.
            std::sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->proxy_->slot < b->proxy_->slot; });
            list.erase(std::unique(list.begin(), list.end()), list.end());
        };
        sortBySlot(checkBodies_);
        sortBySlot(checkColliders_);
    }
}

void PhysicsWorld::syncScene() {
    if (settings().matrixRevision() != matrixRevision_) {
        matrixRevision_ = settings().matrixRevision();
        // Bullet keeps pairs from one step to the next, so a changed layer matrix only takes
        // effect on existing pairs once they are filtered again.
        refilterAll();
    }
    // Only objects at or below a transform that changed since the last sync can have moved, changed layer or
    // scene, or died; changes made by callbacks during this sync are seen by the next one.
    collectChanged();
    // The lists hold candidates, and each is compared with what its proxy recorded. Removals and
    // moves to other scenes are only queued, so that the proxies both loops read stay in place
    // until the loops are done.
    for (RigidBody* rigidBodyPointer : checkBodies_) {
        RigidBody& rigidBody = *rigidBodyPointer;
        BodyProxy* body = rigidBody.proxy_;
        if (!rigidBody.isAlive()) {
            leavingBodies_.push_back(&rigidBody);
        } else if (&rigidBody.gameObject().scene() != &scene_) {
            movingBodies_.push_back(&rigidBody);
        } else if (body->dynamic()) {
            Pose now = Pose::of(rigidBody.transform());
            // writeBack records the pose it writes, so a difference means that code moved the
            // object, not the simulation. Without that record each step's own movement would come
            // back as a teleport and wake the body.
            if (now.position != body->pose.position || now.rotation != body->pose.rotation) {
                body->pose = now;
                teleport(*body);
            }
        }
    }
    for (Collider* colliderPointer : checkColliders_) {
        Collider& collider = *colliderPointer;
        ColliderProxy& proxy = *collider.proxy_;
        if (!collider.isAlive()) {
            leaving_.push_back(&collider);
            continue;
        }
        if (&collider.gameObject().scene() != &scene_) {
            moving_.push_back(&collider);
            continue;
        }
        Pose now = Pose::of(collider.transform());
        // The scale is built into the shape, and a new parent can mean a different body, so both
        // need a full reattach. That also takes over pose and layer, so the checks below can be
        // skipped.
        if (now.scale != proxy.pose.scale || collider.transform().parent() != proxy.parent) {
            reattach(proxy);
            continue;
        }
        if (collider.gameObject().layer() != proxy.layer) {
            proxy.layer = collider.gameObject().layer();
            refilter(proxy);
        }
        if (proxy.motion == Motion::Dynamic) {
            Vector3 position;
            Quaternion rotation;
            // Moving the whole body leaves this relative pose as it was. It changes only when the
            // collider, or an object between it and the body, moves within the body.
            poseInBody(collider, collider.shapeCenter(), proxy.body->body->transform(), position, rotation);
            if (position != proxy.bodyPosition || rotation != proxy.bodyRotation) {
                proxy.bodyPosition = position;
                proxy.bodyRotation = rotation;
                // Several children of one body may have moved, so the body is noted once and
                // rebuilt once after the loop.
                if (std::find(reshaped_.begin(), reshaped_.end(), proxy.body) == reshaped_.end())
                    reshaped_.push_back(proxy.body);
            }
        } else if (proxy.object && !(now == proxy.pose)) {
            proxy.pose = now;
            btTransform pose = ownShapePose(now, collider.shapeCenter());
            proxy.object->setWorldTransform(pose);
            // A kinematic object keeps its previous pose as the interpolation pose: the step derives its
            // velocity from the two, so that it pushes what it moves into.
            if (proxy.motion == Motion::Static) proxy.object->setInterpolationWorldTransform(pose);
            bullet_->updateAabb(*proxy.object);
        }
    }
    checkBodies_.clear();
    checkColliders_.clear();
    // Done before any body is removed, since removal destroys the BodyProxy that reshaped_ points
    // to.
    for (BodyProxy* body : reshaped_) rebuildCompound(*body);
    reshaped_.clear();
    // Dead colliders go before dead bodies. Otherwise removeBody would still find them attached
    // and put them back into Bullet.
    for (Collider* collider : leaving_) removeCollider(*collider, true);
    leaving_.clear();
    for (RigidBody* body : leavingBodies_) removeBody(*body);
    leavingBodies_.clear();
    // A change of scene takes three passes: bodies leave, colliders cross over, then bodies join.
    // A collider arrives without its body at first, and addBody in the new world finds it below
    // the body and attaches it again. Queued bodies keep their velocity in the component
    // meanwhile.
    for (RigidBody* body : movingBodies_) removeBody(*body);
    for (Collider* collider : moving_) {
        removeCollider(*collider, true);
        collider->gameObject().scene().service<PhysicsWorld>().addCollider(*collider);
    }
    moving_.clear();
    for (RigidBody* body : movingBodies_) body->gameObject().scene().service<PhysicsWorld>().addBody(*body);
    movingBodies_.clear();
}

// ---- stepping -----------------------------------------------------------------------------------------

void PhysicsWorld::simulate(float deltaTime, std::vector<ContactRecord>& contacts) {
    // The order matters. Requested moves go into the transforms first, the sync takes them to
    // Bullet, and only then do the motors sweep, so they meet the world as it will be in this
    // step.
    applyBodyMoves();
    syncScene();
    stepMotors(deltaTime);
    // Each Bullet body stores its own gravity, so a change of the shared setting has to be handed
    // to all of them. This comes after the motors, whose callbacks may have changed it.
    if (settings().gravity() != gravity_) {
        gravity_ = settings().gravity();
        for (auto& body : bodies_)
            if (body->object) configure(*body);
    }
    for (auto& body : bodies_) {
        if (!body->object) continue;
        // Saved before drag and the solver alter it; velocityOf reports this value for contacts.
        // Sleeping bodies get it too, as something may hit them during the step.
        body->velocityBeforeStep = fromBt(body->object->getLinearVelocity());
        if (!body->object->isActive()) continue;
        const RigidBody& rigidBody = *body->body;
        // A drag of 2 over 0.02 s keeps 1 - 0.04 = 0.96 of the velocity. A drag of 100 would give
        // -1, and the clamp to 0 stops the body instead of turning it round.
        body->object->setLinearVelocity(body->object->getLinearVelocity() *
                                        std::max(0.0f, 1.0f - rigidBody.drag() * deltaTime));
        body->object->setAngularVelocity(body->object->getAngularVelocity() *
                                         std::max(0.0f, 1.0f - rigidBody.angularDrag() * deltaTime));
    }
    // The step brings the boxes of every awake object up to date itself.
    boundsBehind_ = false;
    // With zero substeps Bullet advances once by exactly deltaTime, without storing up time or
    // interpolating poses by itself.
    bullet_->dynamics().stepSimulation(deltaTime, 0, deltaTime);
    writeBack();
    collectContacts(contacts);
}

void PhysicsWorld::applyBodyMoves() {
    for (auto& body : bodies_) {
        RigidBody& rigidBody = *body->body;
        // The request becomes a plain transform change that syncScene picks up: a dynamic body is
        // teleported, while the colliders of a kinematic one move with a derived velocity and
        // push. Each request is cleared after one use.
        if (rigidBody.targetPosition_) rigidBody.transform().setPosition(*rigidBody.targetPosition_);
        if (rigidBody.targetRotation_) rigidBody.transform().setRotation(*rigidBody.targetRotation_);
        rigidBody.targetPosition_.reset();
        rigidBody.targetRotation_.reset();
    }
}

void PhysicsWorld::stepMotors(float deltaTime) {
    if (motors_.empty()) return;
    // Motors sweep through the world.
    refreshBodyBounds();
    // A copy: a motor's callbacks may enable or disable motors.
    motorsStepped_ = motors_;
    // A motor destroyed by an earlier motor's callback has become null here, and a disabled one is
    // skipped. One enabled during the loop is not in the copy and starts with the next step.
    for (const Ref<CharacterMotor>& motor : motorsStepped_)
        if (motor && motor->isActiveAndEnabled()) motor->simulate(deltaTime);
    // The motors have moved their objects, and Bullet must have the new poses before it steps.
    syncScene();
}

void PhysicsWorld::writeBack() {
    // The bodies' own poses are recorded here. When the world was in step before and nothing else follows these
    // transforms (colliders with objects of their own, bodies beneath other objects), the writes leave it in step.
    bool inStep = !scene_.hasChangedTransforms() && scene_.departures() == departuresSeen_;
    for (auto& body : bodies_) {
        if (body->body->transform().parent()) inStep = false;
        if (!body->object || !body->object->isActive()) continue;
        // Attached colliders outside the compound, such as triggers, have to follow the new
        // transform through a sync, so its change mark must remain.
        if (body->attached.size() != body->children.size()) inStep = false;
        const btTransform& pose = body->object->getWorldTransform();
        Quaternion rotation = fromBt(pose.getRotation());
        // Takes back the offset that teleport adds. With a centre of mass of (0, 1, 0) and no
        // rotation, a Bullet origin of (5, 3, 0) gives a transform at (5, 2, 0).
        Vector3 position = fromBt(pose.getOrigin()) - rotation * body->centerOfMass;
        Transform& transform = body->body->transform();
        transform.setPositionAndRotation(position, rotation);
        // Read back from the transform rather than kept from above, because syncScene compares for
        // exact equality and even a rounding difference would count as a move.
        body->pose = Pose::of(transform);
    }
    // Their broadphase boxes are brought along by the next query, or by the next step if no query comes first.
    boundsBehind_ = true;
    // Takes the marks these writes have just left, so that the next sync does not examine bodies
    // that already agree.
    if (inStep) scene_.takeChangedTransforms(changed_);
}

void PhysicsWorld::collectContacts(std::vector<ContactRecord>& contacts) {
    btCollisionDispatcher& dispatcher = bullet_->dispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            ColliderProxy* first = physics::internal::proxyAt(*manifold.getBody0(), point.m_index0);
            ColliderProxy* second = physics::internal::proxyAt(*manifold.getBody1(), point.m_index1);
            // Two objects may be paired because of other children in their compounds, so the
            // colliders of this very contact are checked.
            if (!first || !second || !pairMayTouch(*first, *second)) continue;
            bool trigger = first->trigger || second->trigger;
            float distance = static_cast<float>(point.getDistance());
            // A gap of 0.005 still counts for solid colliders, while a trigger needs real overlap,
            // a distance below zero.
            if (distance >= (trigger ? 0.0f : kContactOffset)) continue;
            // The manifold's normal points from its body 1 toward body 0; records keep it from b toward a.
            bool swapped = first->collider->instanceId() > second->collider->instanceId();
            ColliderProxy& a = swapped ? *second : *first;
            ColliderProxy& b = swapped ? *first : *second;
            // Only the last record is compared. Points of a pair that follow each other share a
            // record, but a pair that turns up again after another one gets a second record with
            // the same key.
            if (contacts.empty() || contacts.back().a != a.collider || contacts.back().b != b.collider) {
                ContactRecord record;
                record.a = a.collider;
                record.b = b.collider;
                record.key = ContactRecord::keyOf(*a.collider, *b.collider);
                record.trigger = trigger;
                record.bodyA = a.collider->attachedRigidbody();
                record.bodyB = b.collider->attachedRigidbody();
                record.relativeVelocity = velocityOf(a) - velocityOf(b);
                contacts.push_back(record);
            }
            ContactRecord& record = contacts.back();
            // Further points of the pair are dropped once the record's fixed array is full; the
            // record itself still stands.
            if (record.pointCount == Collision::kMaxContacts) continue;
            Vector3 normal = fromBt(point.m_normalWorldOnB);
            record.points[static_cast<std::size_t>(record.pointCount++)] = {fromBt(point.getPositionWorldOnB()),
                                                                            swapped ? -normal : normal, distance};
        }
    }
}

// ---- queries ------------------------------------------------------------------------------------------

namespace {

RaycastHit toRaycastHit(const physics::internal::QueryHit& found) {
    RaycastHit hit;
    hit.point = found.hit.point;
    hit.normal = found.hit.normal;
    hit.distance = found.hit.distance;
    hit.collider = found.proxy->collider;
    hit.rigidbody = found.proxy->collider->attachedRigidbody();
    return hit;
}

// A usable direction and length for a query, or false for a zero direction or a negative (or NaN) length.
bool prepareRay(Vector3& direction, float& maxDistance) {
    direction = direction.normalized();
    if (direction == Vector3::zero() || !(maxDistance >= 0.0f)) return false;
    // The default length is infinity, and scaling a direction by it would give NaN wherever a
    // component is 0, so the length is cut to a finite one.
    maxDistance = std::min(maxDistance, physics::internal::kMaxQueryDistance);
    return true;
}

bool byInstanceId(const Collider* a, const Collider* b) { return a->instanceId() < b->instanceId(); }

}  // namespace

bool PhysicsWorld::raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           std::uint32_t layerMask, TriggerHits triggers) {
    syncTransforms();
    return raycastSynced(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 std::uint32_t layerMask, TriggerHits triggers) {
    syncTransforms();
    return raycastAllSynced(origin, direction, maxDistance, layerMask, triggers);
}

bool PhysicsWorld::sphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                              std::uint32_t layerMask, TriggerHits triggers) {
    syncTransforms();
    return sphereCastSynced(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                                   TriggerHits triggers) {
    syncTransforms();
    return overlapSphereSynced(center, radius, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::overlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                std::uint32_t layerMask, TriggerHits triggers) {
    syncTransforms();
    return overlapBoxSynced(center, halfExtents, orientation, layerMask, triggers);
}

bool PhysicsWorld::raycastSynced(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                                 std::uint32_t layerMask, TriggerHits triggers) {
    if (!prepareRay(direction, maxDistance)) return false;
    physics::internal::QueryHit found;
    auto accept = [&](const ColliderProxy& proxy) { return queryAccepts(proxy, layerMask, triggers); };
    if (!physics::internal::closestRay(*bullet_, origin, direction, maxDistance, accept, found)) return false;
    // Written on success only; after a miss the caller's hit keeps its old content.
    hit = toRaycastHit(found);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::raycastAllSynced(Vector3 origin, Vector3 direction, float maxDistance,
                                                       std::uint32_t layerMask, TriggerHits triggers) {
    std::vector<RaycastHit> hits;
    if (!prepareRay(direction, maxDistance)) return hits;
    auto accept = [&](const ColliderProxy& proxy) { return queryAccepts(proxy, layerMask, triggers); };
    physics::internal::rayQuery(*bullet_, origin, direction, maxDistance, accept,
                                [&](ColliderProxy& proxy, const ShapeHit& hit) {
                                    hits.push_back(toRaycastHit({&proxy, hit}));
                                });
    // Sorted by the collider's instance id, not by distance, so the order does not depend on how
    // Bullet walks its tree. Callers who want the nearest first must sort again.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return byInstanceId(a.collider.get(), b.collider.get());
    });
    return hits;
}

bool PhysicsWorld::sphereCastSynced(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                                    std::uint32_t layerMask, TriggerHits triggers) {
    // Written as a negation so that a NaN radius is refused along with zero and negative ones.
    if (!(radius > 0.0f) || !prepareRay(direction, maxDistance)) return false;
    btSphereShape sphere(radius);
    physics::internal::QueryHit found;
    auto accept = [&](const ColliderProxy& proxy) { return queryAccepts(proxy, layerMask, triggers); };
    btTransform from(btQuaternion::getIdentity(), toBt(origin));
    // The sweep takes a displacement rather than an end point. The direction has unit length by
    // now, so a maxDistance of 10 sweeps the sphere 10 units.
    if (!physics::internal::closestSweep(*bullet_, sphere, from, direction * maxDistance, true, accept, found))
        return false;
    hit = toRaycastHit(found);
    return true;
}

std::vector<Collider*> PhysicsWorld::overlapSphereSynced(Vector3 center, float radius, std::uint32_t layerMask,
                                                         TriggerHits triggers) {
    // A negative radius counts by its size: -2 searches the same sphere as 2.
    btSphereShape sphere(std::fabs(radius));
    return overlapping(sphere, btTransform(btQuaternion::getIdentity(), toBt(center)), layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::overlapBoxSynced(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                      std::uint32_t layerMask, TriggerHits triggers) {
    auto box = physics::internal::makeBox(halfExtents);
    return overlapping(*box, toBt(center, orientation.normalized()), layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::overlapping(const btCollisionShape& shape, const btTransform& pose,
                                                 std::uint32_t layerMask, TriggerHits triggers) {
    std::vector<Collider*> found;
    auto accept = [&](const ColliderProxy& proxy) { return queryAccepts(proxy, layerMask, triggers); };
    physics::internal::overlapQuery(*bullet_, shape, pose, accept,
                                    [&](ColliderProxy& proxy, const ShapeHit&) { found.push_back(proxy.collider); });
    // Sorting by instance id makes the result independent of the order in which the broadphase
    // reports colliders.
    std::sort(found.begin(), found.end(), byInstanceId);
    return found;
}

}  // namespace engine
