/*
 * Compares this step's touching pairs with those of the last delivery and tells the behaviours on
 * both sides what began, went on or ended. deliver() folds current_ into merged_, walks it against
 * known_, and calls out once merged_ has become the new known_. When a collider leaves, its pairs
 * move from known_ to pendingExits_, which the next deliver() or an earlier flushExits() empties.
 * The walk relies on both lists being sorted by key with one record per pair.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine::physics::internal {
namespace {

bool involves(const ContactRecord& record, const Collider& collider) {
    return record.a == &collider || record.b == &collider;
}

bool byKey(const ContactRecord& x, const ContactRecord& y) { return x.key < y.key; }

// Moves the records that involve the collider from `from` to the end of `to` (when given).
void extract(std::vector<ContactRecord>& from, const Collider& collider, std::vector<ContactRecord>* to) {
    // The partition is stable so that the records left in known_ stay sorted by key, as the walk
    // in deliver() needs.
    auto keep =
        std::stable_partition(from.begin(), from.end(), [&](const ContactRecord& r) { return !involves(r, collider); });
    if (to) to->insert(to->end(), keep, from.end());
    from.erase(keep, from.end());
}

}  // namespace

// Puts a's id in the upper half and b's in the lower, so ids 3 and 7 give 0x0000000300000007 and
// sorting by key sorts by a, then b. The same pair passed the other way round gets another key.
std::uint64_t ContactRecord::keyOf(const Collider& a, const Collider& b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.instanceId())) << 32) |
           static_cast<std::uint32_t>(b.instanceId());
}

void ContactTracker::mergeCurrent() {
    std::sort(current_.begin(), current_.end(), byKey);
    merged_.clear();
    for (const ContactRecord& record : current_) {
        // The first piece of a pair supplies the trigger flag, bodies and velocity. Later pieces
        // add only their points, and points beyond kMaxContacts are dropped.
        if (merged_.empty() || merged_.back().key != record.key) {
            merged_.push_back(record);
            continue;
        }
        ContactRecord& into = merged_.back();
        for (int i = 0; i < record.pointCount && into.pointCount < Collision::kMaxContacts; ++i)
            into.points[static_cast<std::size_t>(into.pointCount++)] = record.points[static_cast<std::size_t>(i)];
    }
    current_.clear();
}

void ContactTracker::deliver() {
    mergeCurrent();
    std::vector<Event> events = std::move(events_);
    events.clear();
    std::sort(pendingExits_.begin(), pendingExits_.end(), byKey);
    for (const ContactRecord& record : pendingExits_) events.push_back({Phase::Exit, record});
    pendingExits_.clear();

    // known_ and merged_ are both sorted by key: walk them side by side once per phase, so that every exit
    // comes before every enter, and every enter before every stay.
    for (Phase phase : {Phase::Exit, Phase::Enter, Phase::Stay}) {
        std::size_t i = 0, j = 0;
        while (i < known_.size() || j < merged_.size()) {
            // With known keys 1, 2 and current keys 2, 3 the walk finds 1 ended, 2 staying and 3
            // begun. An exit carries the last known record, a stay the current one.
            if (j == merged_.size() || (i < known_.size() && known_[i].key < merged_[j].key)) {
                if (phase == Phase::Exit) events.push_back({phase, known_[i]});
                ++i;
            } else if (i == known_.size() || merged_[j].key < known_[i].key) {
                if (phase == Phase::Enter) events.push_back({phase, merged_[j]});
                ++j;
            } else {
                if (phase == Phase::Stay) events.push_back({phase, merged_[j]});
                ++i;
                ++j;
            }
        }
    }
    // Swapped before the callbacks run: if one of them removes a collider, its pairs are found in
    // the new known_ and their exits wait for a later delivery.
    known_.swap(merged_);
    merged_.clear();

    for (const Event& event : events) deliver(event);
    events.clear();
    events_ = std::move(events);
}

void ContactTracker::colliderRemoved(const Collider& collider) { extract(known_, collider, &pendingExits_); }

void ContactTracker::flushExits(const Collider& collider) {
    std::vector<ContactRecord> exits;
    // Taking the records out first keeps deliver() from sending them again. Pairs still in known_
    // are not covered, so colliderRemoved() has to come before.
    extract(pendingExits_, collider, &exits);
    std::sort(exits.begin(), exits.end(), byKey);
    for (const ContactRecord& record : exits) deliver(Event{Phase::Exit, record});
}

void ContactTracker::forget(const Collider& collider) {
    extract(known_, collider, nullptr);
    extract(pendingExits_, collider, nullptr);
    extract(current_, collider, nullptr);
}

void ContactTracker::deliver(const Event& event) {
    const ContactRecord& r = event.record;
    for (int side = 0; side < 2; ++side) {
        Collider& self = side == 0 ? *r.a : *r.b;
        Collider& other = side == 0 ? *r.b : *r.a;
        // Records are kept from a's point of view, so a velocity of (2, 0, 0) reaches b as (-2, 0,
        // 0), and the normals flip likewise.
        float sign = side == 0 ? 1.0f : -1.0f;
        Collision collision;
        if (!r.trigger) {
            collision.collider = &other;
            collision.rigidbody = (side == 0 ? r.bodyB : r.bodyA).get();
            collision.gameObject = &other.gameObject();
            collision.thisCollider = &self;
            collision.relativeVelocity = r.relativeVelocity * sign;
            collision.contactCount = event.phase == Phase::Exit ? 0 : r.pointCount;
            for (int i = 0; i < collision.contactCount; ++i) {
                ContactPoint point = r.points[static_cast<std::size_t>(i)];
                point.normal = point.normal * sign;
                collision.contacts[static_cast<std::size_t>(i)] = point;
            }
        }
        // One reference in the guarded call keeps std::function from allocating.
        struct Call {
            Behaviour* behaviour;
            Phase phase;
            bool trigger;
            Collider& other;
            const Collision& collision;
            void operator()() const {
                switch (phase) {
                case Phase::Enter:
                    trigger ? behaviour->onTriggerEnter(other) : behaviour->onCollisionEnter(collision);
                    break;
                case Phase::Stay:
                    trigger ? behaviour->onTriggerStay(other) : behaviour->onCollisionStay(collision);
                    break;
                case Phase::Exit:
                    trigger ? behaviour->onTriggerExit(other) : behaviour->onCollisionExit(collision);
                    break;
                }
            }
        };
        auto notify = [&](GameObject& object) {
            // Indexing, with the size read anew each round, allows for callbacks that add or
            // remove components, which could invalidate iterators.
            for (std::size_t i = 0; i < object.components().size(); ++i) {
                auto* behaviour = componentAs<Behaviour>(object.components()[i].get());
                if (!behaviour || !behaviour->isAlive() || !behaviour->isActiveAndEnabled()) continue;
                Call call{behaviour, event.phase, r.trigger, other, collision};
                Runtime::guard([&call] { call(); });
            }
        };
        GameObject& object = self.gameObject();
        notify(object);
        RigidBody* body = (side == 0 ? r.bodyA : r.bodyB).get();
        // The body may sit on another object than the collider, and its behaviours hear of the
        // contact too. If both share one object, it was already notified above.
        if (body && &body->gameObject() != &object) notify(body->gameObject());
    }
}

}  // namespace engine::physics::internal
