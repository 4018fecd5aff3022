/*
 * Checks that scenes keep separate physics worlds while the static Physics queries look across
 * them, and that contacts survive scene loads and disruptive callbacks. Objects passed to
 * keepAcrossLoads move to the persistent scene's world and go on being simulated there. Trigger
 * events are recorded in a shared journal, so an empty journal means that no logging behaviour was
 * called.
 */
#include <gtest/gtest.h>

#include "ContactLog.h"
#include "PhysicsFixture.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"

namespace physicstest {
namespace {

using SceneWorlds = PhysicsFixture;

TEST_F(SceneWorlds, EachSceneHasItsOwnWorldAndTheFacadeAsksBoth) {
    BoxCollider& here = box("Here", {0, 0, 8});
    GameObject& kept = object("Kept", {0, 0, 4});
    BoxCollider& keptBox = kept.addComponent<BoxCollider>();
    h.runtime().scenes().keepAcrossLoads(kept);
    RaycastHit hit;
    // Both boxes lie on the ray, and the nearer one at z = 4 wins although it belongs to the other
    // world.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), &keptBox);
    ASSERT_TRUE(world().raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), &here) << "the kept box moved to the persistent scene's world";
    EXPECT_EQ(Physics::raycastAll({0, 0, 0}, {0, 0, 1}).size(), 2u);
}

TEST_F(SceneWorlds, PersistentSceneBodiesKeepFallingAcrossALoad) {
    h.runtime().scenes().registerScene("Next", [](Scene&) { return true; });
    RigidBody& body = dynamicBox("Kept", {0, 10, 0});
    h.runtime().scenes().keepAcrossLoads(body.gameObject());
    physicsSeconds(0.5f);
    float before = body.position().y;
    EXPECT_LT(before, 10.0f);
    h.runtime().scenes().loadScene("Next");
    physicsSeconds(0.5f);
    // The body already falls at about 4.9 m/s, so another half second adds roughly 3.7 m. A drop
    // of more than 1 m shows that stepping did not end with the old scene.
    EXPECT_LT(body.position().y, before - 1.0f);
}

TEST_F(SceneWorlds, UnloadingASceneEndsItsContactsWithoutCallingDestroyedBehaviours) {
    Journal journal;
    h.runtime().scenes().registerScene("Next", [](Scene&) { return true; });
    BoxCollider& zone = box("Zone", {0, 0, 0}, {2, 2, 2});
    zone.setTrigger(true);
    zone.gameObject().addComponent<ContactLog>(journal);
    RigidBody& mover = dynamicBox("Mover", {0, 0, 0});
    mover.setKinematic(true);
    mover.gameObject().addComponent<ContactLog>(journal);
    physicsSteps(1);
    // Drops the enter events of the first step, so anything found later would come from the
    // unload.
    journal.clear();
    h.runtime().scenes().loadScene("Next");
    physicsSteps(2);
    EXPECT_TRUE(journal.empty());
}

// Destroys the other object and switches itself off from inside its own trigger callback.
class Spoiler : public Behaviour {
public:
    void onTriggerEnter(Collider& other) override {
        engine::destroy(&other.gameObject());
        getComponent<Collider>()->setEnabled(false);
        // The result is ignored. The query runs here because the world has just been changed in
        // the middle of reporting contacts.
        Physics::overlapSphere(transform().position(), 3.0f);
    }
};

TEST_F(SceneWorlds, CallbacksMayDestroyAndDisableWhatIsBeingReported) {
    Journal journal;
    BoxCollider& zone = box("Zone", {0, 0, 0}, {2, 2, 2});
    zone.setTrigger(true);
    zone.gameObject().addComponent<Spoiler>();
    // Both movers start inside the zone. Since both must be gone at the end, the zone still hears
    // of the second one after its collider was switched off during the first report.
    for (const char* name : {"A", "B"}) {
        RigidBody& mover = dynamicBox(name, {0, 0, 0});
        mover.setKinematic(true);
        mover.gameObject().addComponent<ContactLog>(journal);
    }
    physicsSteps(3);
    // A and B were destroyed before their own side of the enter came round: destroyed behaviours hear nothing.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(world().overlapSphere({0, 0, 0}, 3.0f).empty());
    EXPECT_EQ(h.find("A"), nullptr);
    EXPECT_EQ(h.find("B"), nullptr);
    EXPECT_FALSE(h.logged(LogKind::Exception, ""));
}

}  // namespace
}  // namespace physicstest
