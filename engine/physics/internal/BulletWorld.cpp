#include "engine/physics/internal/BulletWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/ShapeInstance.h"

namespace engine::physics::internal {
namespace {

const PhysicsMaterial& materialOf(const ColliderProxy* proxy) {
    // Static because a reference to it is returned; colliders without a material share it.
    static const PhysicsMaterial defaults;
    if (!proxy || !proxy->collider->material()) return defaults;
    return *proxy->collider->material();
}

// Bullet asks this for every new contact point of objects flagged for custom materials.
bool combineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                      const btCollisionObjectWrapper* b, int, int indexB) {
    // The index goes along because one compound body can hold several colliders, each with its own
    // material.
    const PhysicsMaterial& first = materialOf(proxyAt(*a->getCollisionObject(), indexA));
    const PhysicsMaterial& second = materialOf(proxyAt(*b->getCollisionObject(), indexB));
    point.m_combinedFriction = PhysicsMaterial::combinedFriction(first, second);
    point.m_combinedRestitution = PhysicsMaterial::combinedBounciness(first, second);
    return true;
}

}  // namespace

class BulletWorld::BroadphaseFilter : public btOverlapFilterCallback {
public:
    explicit BroadphaseFilter(const PairFilter& filter) : filter_(filter) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
        return !(first.isStaticObject() && second.isStaticObject()) && filter_.mayTouch(first, second);
    }

private:
    const PairFilter& filter_;
};

// Initialisation follows declaration order: the dispatcher needs the configuration, and the world
// needs the parts before it. Destruction runs in reverse, so the world goes before what it uses.
BulletWorld::BulletWorld(const PairFilter& filter)
    : broadphaseFilter_(std::make_unique<BroadphaseFilter>(filter)),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    // This callback is a global of Bullet, shared by every world in the process; each constructor
    // sets the same function.
    gContactAddedCallback = &combineMaterials;
    // With a filter callback set, Bullet no longer compares groups and masks, so add() can pass
    // AllFilter for both.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(broadphaseFilter_.get());
    // Static objects get their boxes updated when they move, not every step.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(btVector3(0, 0, 0));
}

// Walks backwards because each removal shrinks the array being read.
BulletWorld::~BulletWorld() {
    // Objects belong to the proxies; only detach whatever is still registered.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

void BulletWorld::add(btRigidBody& object) {
    const bool alone = object.isStaticObject() && !nearMoving(object);
    broadphase_->m_deferedcollide = alone;
    world_->addRigidBody(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // Deferred only for this object: the steps keep finding new pairs as objects move.
    broadphase_->m_deferedcollide = false;
    if (!object.isStaticObject()) moving_.insert(&object);
}

void BulletWorld::remove(btRigidBody& object) {
    world_->removeRigidBody(&object);
    moving_.erase(&object);
}

bool BulletWorld::nearMoving(const btCollisionObject& object) const {
    // Beyond a few moving objects, the tree search costs less than looking at each: it is left to Bullet.
    constexpr std::size_t kMostLookedAt = 32;
    if (moving_.empty()) return false;
    if (moving_.size() > kMostLookedAt) return true;
    // The box Bullet gives the object as it adds it, against each moving leaf as the pair search would test it.
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
    for (const btCollisionObject* other : moving_)
        if (Intersect(static_cast<const btDbvtProxy*>(other->getBroadphaseHandle())->leaf->volume, box)) return true;
    return false;
}

void BulletWorld::refilter(btRigidBody& object) {
    // Bullet caches overlapping pairs, so a changed filter answer only takes hold once the old
    // pairs are dropped and found again.
    remove(object);
    add(object);
}

}  // namespace engine::physics::internal
