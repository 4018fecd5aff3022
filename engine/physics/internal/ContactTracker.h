#pragma once
// Turns each step's touching collider pairs into enter / stay / exit callbacks. One tracker serves every
// world of a runtime. A pair whose collider leaves its world (disabled, inactive, destroyed) gets its exit at
// the next delivery, or at the latest when that collider is destroyed, so that lists kept from enter and
// exit callbacks never hold a stale collider.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

namespace engine {
class Behaviour;
class Collider;
class GameObject;
}  // namespace engine

namespace engine::physics::internal {

struct ContactRecord {
    Collider* a = nullptr;  // the collider with the lower instance id
    Collider* b = nullptr;
    std::uint64_t key = 0;
    bool trigger = false;
    Ref<RigidBody> bodyA;
    Ref<RigidBody> bodyB;
    Vector3 relativeVelocity;                                    // a's velocity minus b's
    std::array<ContactPoint, Collision::kMaxContacts> points{};  // normals from b toward a
    int pointCount = 0;

    static std::uint64_t keyOf(const Collider& a, const Collider& b);
};

class ContactTracker {
public:
    // Worlds append this step's touching pairs here before deliver(); a pair may come in several pieces.
    std::vector<ContactRecord>& current() { return current_; }
    // Delivers exits (of colliders that left, then of pairs that came apart), enters, then stays, each group in
    // the order of the pairs' instance ids. The current pairs become the known ones.
    void deliver();
    // The collider left its world: its known pairs are set aside for their exits.
    void colliderRemoved(const Collider& collider);
    // Delivers the set-aside exits of this collider now.
    void flushExits(const Collider& collider);
    // Drops every record of this collider without callbacks (it is being freed).
    void forget(const Collider& collider);

private:
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        ContactRecord record;
    };

    void mergeCurrent();
    static void deliver(const Event& event);

    std::vector<ContactRecord> current_;
    std::vector<ContactRecord> known_;
    std::vector<ContactRecord> pendingExits_;
    std::vector<ContactRecord> merged_;
    std::vector<Event> events_;
};

}  // namespace engine::physics::internal
