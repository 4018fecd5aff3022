/*
 * Answers ray, overlap and sweep questions about a single shape or pair of shapes at given poses.
 * Rays against boxes, spheres and capsules, and sphere-box overlaps, are solved in closed form in
 * the shape's own frame and turned back to world space; mesh rays, other overlaps and sweeps go
 * through Bullet with temporary collision objects. The public tests write hit only when they
 * return true. An overlap is reported as a distance of zero or less, with the normal pointing from
 * b toward a.
 */
#include "engine/physics/internal/ShapeTests.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/Shapes.h"

namespace engine::physics::internal {
namespace {

// Compared with one direction component in the box tests, but with a squared length in rayCapsule,
// where it stands for a length of 1e-6.
constexpr float kParallel = 1e-12f;

// Ray against a sphere at the local origin; the origin must lie outside.
bool raySphere(Vector3 o, Vector3 d, float radius, float& t, Vector3& normal) {
    // Solves t * t + 2bt + c = 0, which holds only for a direction of length 1. From (0, 0, -3)
    // along +z with radius 1: b = -3, c = 8, disc = 1, so t = 2 and the normal is (0, 0, -1).
    float b = Vector3::dot(o, d);
    float c = Vector3::dot(o, o) - radius * radius;
    if (b > 0.0f) return false;  // outside and moving away
    float disc = b * b - c;
    if (disc < 0.0f) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    normal = (o + d * t).normalized();
    return true;
}

bool rayBox(Vector3 o, Vector3 d, Vector3 half, float& t, Vector3& normal) {
    // An origin strictly inside gives no hit, while one on a face still goes on and can hit at t =
    // 0.
    if (std::fabs(o.x) < half.x && std::fabs(o.y) < half.y && std::fabs(o.z) < half.z) return false;
    float tNear = -math::kInfinity;
    float tFar = math::kInfinity;
    int axis = -1;
    float side = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, and dividing by its component
        // could give infinity or NaN. It either lies between them all the way or misses.
        if (std::fabs(d[i]) < kParallel) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - o[i]) / d[i];
        float t2 = (half[i] - o[i]) / d[i];
        float entrySide = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            entrySide = 1.0f;
        }
        // The ray is inside the box once it has entered all three pairs of faces, so the latest
        // entry gives both the distance and the face. For half extents of 1, a ray from (-3, 0.5,
        // 0) along +x enters at t = 2 with normal (-1, 0, 0).
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            side = entrySide;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    // A negative entry means that the box lies behind the origin, or that the ray starts on a face
    // and leads away.
    if (axis < 0 || tNear < 0.0f) return false;
    t = tNear;
    normal = Vector3::zero();
    normal[axis] = side;
    return true;
}

float distanceToSegment(Vector3 p, int axis, float halfHeight) {
    Vector3 closest = Vector3::zero();
    closest[axis] = math::clamp(p[axis], -halfHeight, halfHeight);
    return (p - closest).magnitude();
}

bool rayCapsule(Vector3 o, Vector3 d, int axis, float halfHeight, float radius, float& t, Vector3& normal) {
    if (distanceToSegment(o, axis, halfHeight) < radius) return false;
    bool found = false;
    Vector3 op = o, dp = d;
    // Without the axis component the wall becomes a circle in a plane. A ray along the axis has
    // nearly nothing left there (a is about 0) and can meet only the round ends.
    op[axis] = 0.0f;
    dp[axis] = 0.0f;
    float a = Vector3::dot(dp, dp);
    if (a > kParallel) {
        float b = Vector3::dot(op, dp);
        float c = Vector3::dot(op, op) - radius * radius;
        float disc = b * b - a * c;
        if (disc >= 0.0f) {
            float tc = (-b - std::sqrt(disc)) / a;
            float along = o[axis] + d[axis] * tc;
            // The wall counts only between the centres of the end spheres. With halfHeight 1 and
            // radius 0.5, a ray crossing at height 1.2 fails here and hits the upper sphere below
            // instead.
            if (tc >= 0.0f && std::fabs(along) <= halfHeight) {
                t = tc;
                normal = (op + dp * tc).normalized();
                found = true;
            }
        }
    }
    // An origin outside the capsule is outside both end spheres too, as raySphere requires. Where
    // a sphere's inner half is met, the wall was crossed earlier, so the smaller t wins.
    for (float end : {-halfHeight, halfHeight}) {
        Vector3 centre = Vector3::zero();
        centre[axis] = end;
        float ts;
        Vector3 ns;
        if (raySphere(o - centre, d, radius, ts, ns) && (!found || ts < t)) {
            t = ts;
            normal = ns;
            found = true;
        }
    }
    return found;
}

// The part [t0, t1] of the ray inside a box, clipped to [0, maxDistance]; false when it misses the box.
bool clipToBox(Vector3 o, Vector3 d, Vector3 min, Vector3 max, float maxDistance, float& t0, float& t1) {
    // Unlike rayBox, this accepts an origin inside the box, and t0 is then 0.
    t0 = 0.0f;
    t1 = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < kParallel) {
            if (o[i] < min[i] || o[i] > max[i]) return false;
            continue;
        }
        float a = (min[i] - o[i]) / d[i];
        float b = (max[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

bool rayMesh(const btCollisionShape& shape, const btTransform& pose, Vector3 origin, Vector3 direction,
             float maxDistance, ShapeHit& hit) {
    Vector3 min, max;
    shapeBounds(shape, pose, min, max);
    float t0, t1;
    if (!clipToBox(origin, direction, min, max, maxDistance, t0, t1)) return false;
    // Bullet misses a triangle lying exactly at either end of the segment, and a flat mesh's box has no depth.
    float pad = 1e-3f * (1.0f + t1);
    // A flat floor met at t = 9 gives t0 = t1 = 9, a segment without length. The pad of 0.01
    // widens it to 8.99 to 9.01, still held within the ray's own range.
    t0 = std::max(0.0f, t0 - pad);
    t1 = std::min(maxDistance, t1 + pad);
    btVector3 from = toBt(origin + direction * t0), to = toBt(origin + direction * t1);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionObject object;
    object.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    object.setWorldTransform(pose);
    btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
    btCollisionWorld::rayTestSingle(start, end, &object, &shape, pose, result);
    if (!result.hasHit()) return false;
    // The fraction runs along the clipped segment, not the whole ray: 0.5 between 8.99 and 9.01 is
    // a distance of 9.
    hit.distance = t0 + static_cast<float>(result.m_closestHitFraction) * (t1 - t0);
    hit.point = origin + direction * hit.distance;
    hit.normal = fromBt(result.m_hitNormalWorld).normalized();
    return true;
}

class ClosestSweep : public btCollisionWorld::ConvexResultCallback {
public:
    ClosestSweep(const btVector3& delta, const btTransform& poseB) : delta_(delta), poseB_(poseB) {}

    // Keeps the nearest hit whose normal faces against the move. Returning the old fraction turns
    // a hit down without shortening the cast, so that later hits are still considered.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal : poseB_.getBasis() * result.m_hitNormalLocal;
        // A shape that is touched while moving away or along it does not stop the cast.
        if (normal.dot(delta_) >= 0 || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        normal_ = normal;
        point_ = result.m_hitPointLocal;
        found_ = true;
        return result.m_hitFraction;
    }

    bool found_ = false;
    btVector3 normal_, point_;

private:
    btVector3 delta_;
    btTransform poseB_;
};

// The deepest contact of a sphere with a box, both in the box's frame: from the sphere's centre to the nearest
// point of the box, or, from inside, out through the nearest face. Exact, where the general algorithm iterates.
bool sphereBox(Vector3 centre, float radius, Vector3 half, ShapeHit& onBox) {
    const Vector3 closest{math::clamp(centre.x, -half.x, half.x), math::clamp(centre.y, -half.y, half.y),
                          math::clamp(centre.z, -half.z, half.z)};
    const Vector3 away = centre - closest;
    const float gapSquared = away.sqrMagnitude();
    // Centre outside the box: with half extents of 1, a sphere of radius 0.5 at (1.3, 0, 0) has a
    // gap of 0.3 and a distance of -0.2.
    if (gapSquared > 0.0f) {
        const float gap = std::sqrt(gapSquared);
        if (gap > radius) return false;
        onBox = {gap - radius, closest, away / gap};
        return true;
    }
    // With the centre inside or on the surface there is no outward direction to normalize, so the
    // nearest face supplies it. At (0.8, 0, 0) in the same box the sphere must move 0.2 to the
    // face plus its radius: -0.7.
    int axis = 0;
    for (int i = 1; i < 3; ++i)
        if (half[i] - std::fabs(centre[i]) < half[axis] - std::fabs(centre[axis])) axis = i;
    const float side = centre[axis] < 0.0f ? -1.0f : 1.0f;
    onBox.distance = -(half[axis] - std::fabs(centre[axis]) + radius);
    onBox.point = centre;
    onBox.point[axis] = side * half[axis];
    onBox.normal = Vector3::zero();
    onBox.normal[axis] = side;
    return true;
}

// Sphere against box either way round, solved exactly; false when the pair is some other.
bool sphereBoxPenetration(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                          const btTransform& poseB, bool& found, ShapeHit& hit) {
    const bool sphereFirst = a.getShapeType() == SPHERE_SHAPE_PROXYTYPE && b.getShapeType() == BOX_SHAPE_PROXYTYPE;
    const bool boxFirst = a.getShapeType() == BOX_SHAPE_PROXYTYPE && b.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    // The return value tells whether the pair was handled, and found whether it touches. A sphere
    // and box that are apart return true with found false, which keeps penetration() from asking
    // Bullet as well.
    if (!sphereFirst && !boxFirst) return false;
    const auto& sphere = static_cast<const btSphereShape&>(sphereFirst ? a : b);
    const auto& box = static_cast<const ExactBox&>(sphereFirst ? b : a);
    const btTransform& boxPose = sphereFirst ? poseB : poseA;
    const btVector3 centre = (sphereFirst ? poseA : poseB).getOrigin();
    const float radius = static_cast<float>(sphere.getRadius());
    ShapeHit onBox;
    found = sphereBox(fromBt(boxPose.invXform(centre)), radius, fromBt(box.exactHalfExtents()), onBox);
    if (!found) return true;
    const Vector3 normal = fromBt(boxPose.getBasis() * toBt(onBox.normal));
    hit.distance = onBox.distance;
    // The normal points from b toward a and the point lies on b.
    hit.normal = sphereFirst ? normal : -normal;
    // With the box as a, the point must lie on the sphere: its centre moved back by the radius,
    // toward the box.
    hit.point = sphereFirst ? fromBt(boxPose * toBt(onBox.point)) : fromBt(centre) - normal * radius;
    return true;
}

}  // namespace

void shapeBounds(const btCollisionShape& shape, const btTransform& pose, Vector3& min, Vector3& max) {
    btVector3 low, high;
    shape.getAabb(pose, low, high);
    min = fromBt(low);
    max = fromBt(high);
}

bool rayTest(const btCollisionShape& shape, const btTransform& pose, Vector3 origin, Vector3 direction,
             float maxDistance, ShapeHit& hit) {
    if (shape.getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE)
        return rayMesh(shape, pose, origin, direction, maxDistance, hit);
    // The pose only rotates and moves, so the transpose undoes its rotation and lengths are kept.
    // A t found in the local frame is therefore a world distance, provided direction has length 1.
    Vector3 o = fromBt(pose.invXform(toBt(origin)));
    Vector3 d = fromBt(pose.getBasis().transpose() * toBt(direction));
    float t = 0.0f;
    Vector3 normal;
    bool found = false;
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        found = rayBox(o, d, fromBt(static_cast<const ExactBox&>(shape).exactHalfExtents()), t, normal);
        break;
    case SPHERE_SHAPE_PROXYTYPE: {
        float radius = static_cast<float>(static_cast<const btSphereShape&>(shape).getRadius());
        // Starting inside gives no hit, as with the box and the capsule, and raySphere must not be
        // called from there.
        found = Vector3::dot(o, o) >= radius * radius && raySphere(o, d, radius, t, normal);
        break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        found = rayCapsule(o, d, capsule.getUpAxis(), static_cast<float>(capsule.getHalfHeight()),
                           static_cast<float>(capsule.getRadius()), t, normal);
        break;
    }
    default: return false;
    }
    if (!found || t > maxDistance) return false;
    hit.distance = t;
    hit.point = origin + direction * t;
    hit.normal = fromBt(pose.getBasis() * toBt(normal));
    return true;
}

bool penetration(btCollisionDispatcher& dispatcher, const btDispatcherInfo& info, const btCollisionShape& a,
                 const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB, ShapeHit& hit) {
    if (bool found = false; sphereBoxPenetration(a, poseA, b, poseB, found, hit)) return found;
    btCollisionObject objectA, objectB;
    objectA.setCollisionShape(const_cast<btCollisionShape*>(&a));
    objectA.setWorldTransform(poseA);
    objectB.setCollisionShape(const_cast<btCollisionShape*>(&b));
    objectB.setWorldTransform(poseB);
    btCollisionObjectWrapper wrapA(nullptr, &a, &objectA, poseA, -1, -1);
    btCollisionObjectWrapper wrapB(nullptr, &b, &objectB, poseB, -1, -1);
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&wrapA, &wrapB, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (!algorithm) return false;
    btManifoldResult result(&wrapA, &wrapB);
    result.m_closestPointDistanceThreshold = 0;
    algorithm->processCollision(&wrapA, &wrapB, info, &result);
    bool found = false;
    if (const btPersistentManifold* manifold = result.getPersistentManifold()) {
        // Bullet may have ordered the pair either way; the normal points from body 1 toward body 0.
        bool aFirst = manifold->getBody0() == &objectA;
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            float distance = static_cast<float>(point.getDistance());
            // Skips separated points and keeps the deepest: of 0.01, -0.02 and -0.05 the last one
            // wins.
            if (distance > 0.0f || (found && distance >= hit.distance)) continue;
            found = true;
            hit.distance = distance;
            hit.normal = fromBt(aFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
            hit.point = fromBt(aFirst ? point.m_positionWorldOnB : point.m_positionWorldOnA);
        }
    }
    // The algorithm lives in memory owned by the dispatcher, so it is destroyed by hand and then
    // given back, not deleted. The contacts have to be read before this.
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return found;
}

bool sweepTest(const btConvexShape& cast, const btTransform& from, Vector3 delta, const btCollisionShape& b,
               const btTransform& poseB, ShapeHit& hit) {
    // The cast keeps its rotation; only the origin moves.
    btTransform to = from;
    to.setOrigin(from.getOrigin() + toBt(delta));
    btCollisionObject object;
    object.setCollisionShape(const_cast<btCollisionShape*>(&b));
    object.setWorldTransform(poseB);
    ClosestSweep result(toBt(delta), poseB);
    btCollisionWorld::objectQuerySingle(&cast, from, to, &object, &b, poseB, result, 0);
    if (!result.found_) return false;
    // The fraction is a share of delta: 0.25 of a move of length 4 is a distance of 1. A zero
    // delta does not get this far, since addSingleResult then rejects each hit.
    hit.distance = static_cast<float>(result.m_closestHitFraction) * delta.magnitude();
    hit.point = fromBt(result.point_);
    hit.normal = fromBt(result.normal_).normalized();
    return true;
}

}  // namespace engine::physics::internal
