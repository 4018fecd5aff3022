#pragma once
// Moves a capsule through a physics world by convex sweeps: sliding along what it hits, stepping up and
// down ledges, and pushing itself out of overlaps. Shared by the character controller and the character
// motor. It sees the solid colliders that the owner's collider may touch (layers, ignored pairs), minus the
// owner's own colliders, narrowed further by `accepts`.

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Shapes.h"
#include "engine/physics/internal/WorldQueries.h"

namespace engine::physics::internal {

class CapsuleMover {
public:
    struct Hit {
        Collider* collider = nullptr;
        Vector3 point;
        Vector3 normal;
        float distance = 0.0f;
    };
    // How a hit redirects the rest of a slide: along the plane with this normal (zero: stop there),
    // keeping the speed or losing the part into the plane.
    struct Redirect {
        Vector3 plane;
        bool keepSpeed = false;
    };
    struct StepResult {
        Vector3 center;
        bool above = false, sides = false, below = false;
    };

    // The size in world units; the capsule lies along rotation * up.
    CapsuleMover(PhysicsWorld& world, const Collider& owner, CapsuleSize size, float skin,
                 std::function<bool(Collider&)> accepts = {});

    // The first hit of the capsule centred at `center` moved by delta; false when the way is free.
    bool sweep(Vector3 center, Quaternion rotation, Vector3 delta, Hit& hit) const;
    // Moves by displacement, stopping `skin` short of each hit (a hit closer than skin ahead counts too) and
    // going on as onHit(hit) -> Redirect says.
    template <class OnHit>
    Vector3 slide(Vector3 center, Quaternion rotation, Vector3 displacement, OnHit&& onHit) const;
    // Up by stepHeight (and the upward part of the move), across (the part normal to up), then down by what
    // the step climbed (and the downward part). Surfaces steeper than walkableCos (the cosine of the slope
    // limit) stop the capsule across as walls and let it slide down them; a step that would end on one is
    // redone without stepping. With keepSpeed, walkable surfaces hit across redirect without slowing down.
    // onHit(const Hit&) hears about every hit.
    template <class OnHit>
    StepResult stepMove(Vector3 center, Quaternion rotation, Vector3 displacement, Vector3 up, float stepHeight,
                        float walkableCos, bool keepSpeed, OnHit&& onHit) const;
    // Pushes the capsule out of everything it overlaps, a few rounds; calls pushed(Collider&) once for each
    // collider it was pushed out of. Returns the new centre.
    template <class Pushed>
    Vector3 depenetrate(Vector3 center, Quaternion rotation, Pushed&& pushed) const;

private:
    static constexpr int kMaxSlides = 5;
    static constexpr float kMinMove = 1e-5f;
    static constexpr int kDepenetrationRounds = 4;
    static constexpr float kDepenetrationMargin = 1e-3f;

    bool accepts(const ColliderProxy& proxy) const;
    template <class OnHit>
    StepResult passes(Vector3 center, Quaternion rotation, Vector3 displacement, Vector3 up, float stepHeight,
                      float walkableCos, bool keepSpeed, OnHit& onHit, bool& endedSteep) const;

    PhysicsWorld& world_;
    const Collider& owner_;
    const RigidBody* ownerBody_;
    int ownerLayer_;
    std::unique_ptr<btCapsuleShape> shape_;
    float skin_;
    std::function<bool(Collider&)> extraFilter_;
};

template <class OnHit>
Vector3 CapsuleMover::slide(Vector3 center, Quaternion rotation, Vector3 displacement, OnHit&& onHit) const {
    Vector3 remaining = displacement;
    Vector3 previousPlane;
    for (int i = 0; i < kMaxSlides; ++i) {
        float length = remaining.magnitude();
        if (length < kMinMove) break;
        Vector3 direction = remaining / length;
        // Look skin further than the move, so that the capsule stops skin short of what it meets.
        Hit hit;
        if (!sweep(center, rotation, direction * (length + skin_), hit) || hit.distance - skin_ >= length) {
            center += remaining;
            break;
        }
        float advance = std::max(0.0f, hit.distance - skin_);
        center += direction * advance;
        remaining = direction * (length - advance);
        Redirect redirect = onHit(hit);
        if (redirect.plane == Vector3::zero()) break;
        float speed = remaining.magnitude();
        remaining = Vector3::projectOnPlane(remaining, redirect.plane);
        if (redirect.keepSpeed) remaining = remaining.normalized() * speed;
        // Pushed back into the plane slid along before: follow the crease between the two.
        if (i > 0 && Vector3::dot(remaining, previousPlane) < 0.0f) {
            Vector3 crease = Vector3::cross(previousPlane, redirect.plane).normalized();
            remaining = crease * Vector3::dot(remaining, crease);
        }
        previousPlane = redirect.plane;
    }
    return center;
}

template <class OnHit>
CapsuleMover::StepResult CapsuleMover::passes(Vector3 center, Quaternion rotation, Vector3 displacement, Vector3 up,
                                              float stepHeight, float walkableCos, bool keepSpeed, OnHit& onHit,
                                              bool& endedSteep) const {
    StepResult result;
    float vertical = Vector3::dot(displacement, up);
    Vector3 across = displacement - up * vertical;
    if (across.sqrMagnitude() < kMinMove * kMinMove) stepHeight = 0.0f;
    auto walkable = [&](Vector3 normal) { return Vector3::dot(normal, up) >= walkableCos; };

    Vector3 c = center;
    float rise = std::max(vertical, 0.0f) + stepHeight;
    if (rise > 0.0f)
        c = slide(c, rotation, up * rise, [&](const Hit& hit) {
            result.above = true;
            onHit(hit);
            return Redirect{hit.normal};
        });
    float stepClimbed = std::max(0.0f, Vector3::dot(c - center, up) - std::max(vertical, 0.0f));

    c = slide(c, rotation, across, [&](const Hit& hit) {
        result.sides = true;
        onHit(hit);
        if (walkable(hit.normal)) return Redirect{hit.normal, keepSpeed};
        // A steep surface is a wall: slide along it without climbing.
        Vector3 wall = (hit.normal - up * Vector3::dot(hit.normal, up)).normalized();
        return Redirect{wall == Vector3::zero() ? hit.normal : wall};
    });

    float drop = std::max(-vertical, 0.0f) + stepClimbed;
    endedSteep = false;
    if (drop > 0.0f)
        c = slide(c, rotation, up * -drop, [&](const Hit& hit) {
            result.below = true;
            onHit(hit);
            if (walkable(hit.normal)) {
                endedSteep = false;
                return Redirect{};
            }
            endedSteep = true;
            return Redirect{hit.normal};
        });
    result.center = c;
    return result;
}

template <class OnHit>
CapsuleMover::StepResult CapsuleMover::stepMove(Vector3 center, Quaternion rotation, Vector3 displacement, Vector3 up,
                                                float stepHeight, float walkableCos, bool keepSpeed,
                                                OnHit&& onHit) const {
    bool endedSteep = false;
    StepResult result =
        passes(center, rotation, displacement, up, stepHeight, walkableCos, keepSpeed, onHit, endedSteep);
    if (stepHeight > 0.0f && endedSteep)
        result = passes(center, rotation, displacement, up, 0.0f, walkableCos, keepSpeed, onHit, endedSteep);
    return result;
}

template <class Pushed>
Vector3 CapsuleMover::depenetrate(Vector3 center, Quaternion rotation, Pushed&& pushed) const {
    std::vector<Collider*> reported;
    for (int round = 0; round < kDepenetrationRounds; ++round) {
        bool moved = false;
        btTransform pose = toBt(center, rotation);
        overlapQuery(
            *world_.bullet_, *shape_, pose, [&](const ColliderProxy& proxy) { return accepts(proxy); },
            [&](ColliderProxy& proxy, const ShapeHit& hit) {
                if (hit.distance >= 0.0f) return;
                center += hit.normal * (kDepenetrationMargin - hit.distance);
                pose = toBt(center, rotation);
                moved = true;
                if (std::find(reported.begin(), reported.end(), proxy.collider) == reported.end())
                    reported.push_back(proxy.collider);
            });
        if (!moved) break;
    }
    for (Collider* collider : reported) pushed(*collider);
    return center;
}

}  // namespace engine::physics::internal
