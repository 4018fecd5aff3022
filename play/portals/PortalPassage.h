#pragma once
// The mapping through a linked pair: a pose in front of the entry, turned half a turn about the entry's up and
// re-expressed in front of the exit, so what walks into one opening comes out of the other facing away from it.
// Portals are unscaled (only their surface is scaled), so the frames are position and rotation alone.

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace play {

class PortalPassage {
public:
    PortalPassage(engine::Vector3 entryPosition, engine::Quaternion entryRotation, engine::Vector3 exitPosition,
                  engine::Quaternion exitRotation);
    PortalPassage(const engine::Transform& entry, const engine::Transform& exit);

    // exit rotation x half turn x inverse(entry rotation): turns directions, velocities and rotations.
    engine::Quaternion turn() const { return turn_; }
    engine::Vector3 mapPoint(engine::Vector3 world) const;
    engine::Quaternion mapRotation(engine::Quaternion world) const { return turn_ * world; }
    engine::Vector3 mapDirection(engine::Vector3 world) const { return turn_ * world; }
    // Depth of a point in front of the entry (its local z).
    float entryDepth(engine::Vector3 world) const;
    engine::Vector3 entryForward() const { return entryRotation_ * engine::Vector3::forward(); }
    engine::Vector3 exitForward() const { return exitRotation_ * engine::Vector3::forward(); }
    engine::Vector3 exitPosition() const { return exitPosition_; }

    // Speed a body thrown out of an exit that faces against gravity gets at least, and a player at least.
    static constexpr float kBodyLaunch = 2.5f;
    static constexpr float kPlayerLaunch = 9.5f;

    // The player's gravity velocity after crossing: an exit facing against gravity (a floor) launches a slow fall
    // out along its normal at kPlayerLaunch scaled by how squarely it faces gravity, and turns a fast one; an entry
    // facing against gravity turns it; otherwise (wall or ceiling to wall) it is kept as it was.
    engine::Vector3 playerGravityVelocity(engine::Vector3 gravityVelocity, engine::Vector3 gravity) const;
    // A loose body's velocity after crossing: turned, and out of an exit facing against gravity raised toward
    // kBodyLaunch while slower than that, never beyond it.
    engine::Vector3 bodyVelocity(engine::Vector3 velocity, engine::Vector3 gravity) const;

private:
    engine::Vector3 entryPosition_;
    engine::Quaternion entryRotation_;
    engine::Vector3 exitPosition_;
    engine::Quaternion exitRotation_;
    engine::Quaternion turn_;
};

}  // namespace play
