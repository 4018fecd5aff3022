#include "play/portals/PortalTerasform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Physics.h"

namespace play {

namespace {

constexpr float kSameVector = 1e-10f;

bool sameVector(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude() < kSameVector; }

engine::Vector3 roundedAxes(engine::Vector3 v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

// The ray's first hit on the blocker itself. It starts behind the face of the wall the portal goes on, and our
// colliders are solid from both sides, so the nearest hit of all would be that wall's back face.
bool hitOn(const engine::Collider& blocker, engine::Vector3 origin, engine::Vector3 direction,
           engine::RaycastHit& hit) {
    bool found = false;
    for (const engine::RaycastHit& candidate :
         engine::Physics::raycastAll(origin, direction, engine::math::kInfinity, engine::PhysicsSettings::kAllLayers)) {
        if (candidate.collider.get() != &blocker || (found && candidate.distance >= hit.distance)) continue;
        hit = candidate;
        found = true;
    }
    return found;
}

}  // namespace

bool PortalTerasform::PortalNormalize() {
    const std::vector<engine::Collider*> blockers = colliderShek(0.0f);
    if (blockers.empty()) return true;
    return RayShek(blockers);
}

std::vector<engine::Collider*> PortalTerasform::colliderShek(float shrink) {
    const engine::Transform& frame = transform();
    const engine::Vector3 middle =
        frame.position() + frame.forward() * center.z + frame.up() * center.y + frame.right() * center.x;
    // Only solid geometry blocks a portal: the presence volumes of doors and buttons reach over the walls beside
    // them, and a wall there would refuse every shot.
    return engine::Physics::overlapBox(middle, colider / (shrink + 2.0f), frame.rotation(), layerMask,
                                       engine::TriggerHits::Ignore);
}

bool PortalTerasform::RayShek(const std::vector<engine::Collider*>& colliders) {
    newPosX = 0.0f;
    newPosY = 0.0f;
    engine::Transform& frame = transform();
    const engine::Vector3 reference = collider2 ? collider2->transform().position() : frame.position();
    std::vector<engine::RaycastHit> hits;
    for (engine::Collider* blocker : colliders) {
        const engine::Vector3 closest = blocker->closestPointOnBounds(reference);
        engine::RaycastHit hit;
        if (!hitOn(*blocker, frame.position() - frame.forward() * 0.1f, closest - frame.position(), hit)) continue;
        hits.push_back(hit);
        const engine::Vector3 n = frame.inverseTransformDirection(hit.normal);
        const engine::Vector3 p = frame.inverseTransformPoint(hit.point);
        const engine::Vector3 r = roundedAxes(n);
        if (sameVector(r, engine::Vector3(0, 1, 0)))
            newPosY = std::max(newPosY, n.y * (colider.y * 0.5f - std::fabs(p.y)));
        else if (sameVector(r, engine::Vector3(0, -1, 0)))
            newPosY = std::min(newPosY, n.y * (colider.y * 0.5f - std::fabs(p.y)));
        else if (sameVector(r, engine::Vector3(1, 0, 0)))
            newPosX = std::max(newPosX, n.x * (colider.x * 0.5f - std::fabs(p.x)));
        else if (sameVector(r, engine::Vector3(-1, 0, 0)))
            newPosX = std::min(newPosX, n.x * (colider.x * 0.5f - std::fabs(p.x)));
    }
    if (vectorNormailzeShek(hits)) return false;
    frame.setPosition(frame.position() + frame.up() * newPosY + frame.right() * newPosX);
    return colliderShek(0.1f).empty();
}

bool PortalTerasform::vectorNormailzeShek(const std::vector<engine::RaycastHit>& hits) {
    for (std::size_t i = 0; i < hits.size(); ++i)
        for (std::size_t j = i + 1; j < hits.size(); ++j)
            if (engine::Vector3::dot(hits[i].normal, hits[j].normal) == -1.0f) return true;
    return false;
}

}  // namespace play
