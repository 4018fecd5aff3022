/*
 * Carries positions, rotations and velocities from one portal frame to another. The constructor
 * folds both rotations and a half turn into one quaternion, which the mappings share, and the two
 * velocity rules add a launch for exits that face against gravity.
 */
#include "play/portals/PortalPassage.h"

#include <cmath>

namespace play {

namespace {

// Faces against gravity when its normal points up the gravity axis by more than this.
constexpr float kFacingTolerance = -0.01f;

engine::Quaternion halfTurn() { return engine::Quaternion::angleAxis(180.0f, engine::Vector3::up()); }

}  // namespace

// Read right to left, the turn goes from world into the entry's frame, spins about its up axis,
// then goes out into the exit's frame. With both portals unrotated, motion along -z into the entry
// leaves along +z.
PortalPassage::PortalPassage(engine::Vector3 entryPosition, engine::Quaternion entryRotation,
                             engine::Vector3 exitPosition, engine::Quaternion exitRotation)
    : entryPosition_(entryPosition),
      entryRotation_(entryRotation),
      exitPosition_(exitPosition),
      exitRotation_(exitRotation),
      turn_(exitRotation * halfTurn() * engine::Quaternion::inverse(entryRotation)) {}

PortalPassage::PortalPassage(const engine::Transform& entry, const engine::Transform& exit)
    : PortalPassage(entry.position(), entry.rotation(), exit.position(), exit.rotation()) {}

engine::Vector3 PortalPassage::mapPoint(engine::Vector3 world) const {
    // With unrotated portals, the entry at the origin and the exit at (5, 0, 0), the point (0.5,
    // 0, 1) maps to (4.5, 0, -1): in front of the entry becomes behind the exit.
    return exitPosition_ + turn_ * (world - entryPosition_);
}

float PortalPassage::entryDepth(engine::Vector3 world) const {
    return (engine::Quaternion::inverse(entryRotation_) * (world - entryPosition_)).z;
}

engine::Vector3 PortalPassage::playerGravityVelocity(engine::Vector3 gravityVelocity, engine::Vector3 gravity) const {
    const engine::Vector3 g = gravity.normalized();
    const float exitFacing = engine::Vector3::dot(g, exitForward());
    if (exitFacing < kFacingTolerance) {
        // Out of a level floor the facing is -1, so a fall at 4 leaves at 9.5 along the normal; an
        // exit tilted by 45 degrees gives about 6.7.
        if (gravityVelocity.magnitude() < kPlayerLaunch)
            return exitForward().normalized() * (kPlayerLaunch * std::fabs(exitFacing));
        return turn_ * gravityVelocity;
    }
    if (engine::Vector3::dot(g, entryForward()) < kFacingTolerance) return turn_ * gravityVelocity;
    return gravityVelocity;
}

engine::Vector3 PortalPassage::bodyVelocity(engine::Vector3 velocity, engine::Vector3 gravity) const {
    const float c = engine::Vector3::dot(gravity.normalized(), exitForward());
    const float speed = velocity.magnitude();
    const engine::Vector3 turned = turn_ * velocity;
    if (c >= kFacingTolerance || speed >= kBodyLaunch) return turned;
    // For a level floor entered squarely, speed 1 gains 1 and leaves at 2; speed 2 would reach 4
    // and is clamped to 2.5.
    const engine::Vector3 raised = turned + exitForward() * (std::fabs(c) * kBodyLaunch - (kBodyLaunch - speed));
    return engine::Vector3::clampMagnitude(raised, kBodyLaunch);
}

}  // namespace play
