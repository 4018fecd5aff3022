/*
 * Records physics callbacks as strings, so that tests can compare whole sequences. Collision
 * callbacks also keep their data before logging, while trigger callbacks only log. Several loggers
 * can share one journal, which then shows the order across objects; it is held by reference and
 * must outlive their callbacks.
 */
#pragma once
// A behaviour that writes every contact callback into a shared journal as "<object> <callback> <other>".

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace physicstest {

using Journal = std::vector<std::string>;

class ContactLog : public engine::Behaviour {
public:
    explicit ContactLog(Journal& journal) : journal_(journal) {}

    // Overwritten by enter, stay and exit alike, so it describes the latest collision callback
    // only.
    engine::Collision lastCollision;

    void onTriggerEnter(engine::Collider& other) override { note("trigger-enter", other); }
    void onTriggerStay(engine::Collider& other) override { note("trigger-stay", other); }
    void onTriggerExit(engine::Collider& other) override { note("trigger-exit", other); }
    void onCollisionEnter(const engine::Collision& c) override { collision("collision-enter", c); }
    void onCollisionStay(const engine::Collision& c) override { collision("collision-stay", c); }
    void onCollisionExit(const engine::Collision& c) override { collision("collision-exit", c); }

private:
    void collision(const char* what, const engine::Collision& c) {
        lastCollision = c;
        note(what, *c.collider);
    }
    void note(const char* what, engine::Collider& other) {
        // The logger's own object comes first, as in "Zone trigger-enter Mover".
        journal_.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
    Journal& journal_;
};

// The entries without the stays.
inline Journal withoutStays(const Journal& journal) {
    // Filters by the text "-stay", so object names must not contain it.
    Journal out;
    for (const std::string& entry : journal)
        if (entry.find("-stay") == std::string::npos) out.push_back(entry);
    return out;
}

}  // namespace physicstest
