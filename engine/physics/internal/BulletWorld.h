#pragma once
// Owns one Bullet dynamics world and answers broadphase questions for the physics world: which Bullet
// objects lie in a box or along a ray. Which pairs may touch at all is asked of PairFilter; two static
// objects never touch.

#include <memory>
#include <unordered_set>

#include <btBulletDynamicsCommon.h>

#include "engine/math/Vector3.h"

namespace engine::physics::internal {

class PairFilter {
public:
    virtual ~PairFilter() = default;
    // Whether the two Bullet objects may generate contacts.
    virtual bool mayTouch(const btCollisionObject& a, const btCollisionObject& b) const = 0;
};

class BulletWorld {
public:
    explicit BulletWorld(const PairFilter& filter);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& dynamics() { return *world_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }

    // A static object whose box no moving object's reaches is added without Bullet's search of the whole
    // broadphase for its pairs: that search could find none, and it is most of the cost of building a map.
    void add(btRigidBody& object);
    void remove(btRigidBody& object);
    // Removes and adds the object again, so that its pairs are filtered anew.
    void refilter(btRigidBody& object);
    // After an object moved outside a step, so that queries find it where it is.
    void updateAabb(btCollisionObject& object) { world_->updateSingleAabb(&object); }

    // Calls fn(const btCollisionObject&) for each object whose broadphase box touches [min, max]. Both
    // calls look a little beyond what they are given: broadphase boxes are only as exact as the shapes'
    // margins.
    template <class Fn>
    void forEachInBox(Vector3 min, Vector3 max, Fn&& fn);
    // The same for each object whose broadphase box the segment from `from` to `to` crosses.
    template <class Fn>
    void forEachOnSegment(Vector3 from, Vector3 to, Fn&& fn);

private:
    static constexpr btScalar kSlack = btScalar(0.01);
    static btVector3 slackBox() { return {kSlack, kSlack, kSlack}; }

    class BroadphaseFilter;

    // Whether a moving object's broadphase box meets the box the static object gets when added.
    bool nearMoving(const btCollisionObject& object) const;

    std::unique_ptr<BroadphaseFilter> broadphaseFilter_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unordered_set<const btCollisionObject*> moving_;  // the added objects that are not static
};

template <class Fn>
void BulletWorld::forEachInBox(Vector3 min, Vector3 max, Fn&& fn) {
    struct Visitor : btBroadphaseAabbCallback {
        Fn& fn;
        explicit Visitor(Fn& f) : fn(f) {}
        bool process(const btBroadphaseProxy* proxy) override {
            fn(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } visitor(fn);
    broadphase_->aabbTest(btVector3(min.x, min.y, min.z) - slackBox(), btVector3(max.x, max.y, max.z) + slackBox(),
                          visitor);
}

template <class Fn>
void BulletWorld::forEachOnSegment(Vector3 from, Vector3 to, Fn&& fn) {
    struct Visitor : btBroadphaseRayCallback {
        Fn& fn;
        Visitor(Fn& f, const btVector3& a, const btVector3& b) : fn(f) {
            btVector3 delta = b - a;
            btScalar length = delta.length();
            btVector3 direction = length > 0 ? delta / length : btVector3(1, 0, 0);
            for (int i = 0; i < 3; ++i) {
                m_rayDirectionInverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
                m_signs[i] = m_rayDirectionInverse[i] < 0;
            }
            m_lambda_max = length;
        }
        bool process(const btBroadphaseProxy* proxy) override {
            fn(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    };
    btVector3 a(from.x, from.y, from.z), b(to.x, to.y, to.z);
    btVector3 delta = b - a;
    if (delta.length2() > 0) {
        a -= delta.normalized() * kSlack;
        b += delta.normalized() * kSlack;
    }
    Visitor visitor(fn, a, b);
    // The slack widens the boxes across the segment too: a ray that runs along a face meets the box.
    broadphase_->rayTest(a, b, visitor, -slackBox(), slackBox());
}

}  // namespace engine::physics::internal
