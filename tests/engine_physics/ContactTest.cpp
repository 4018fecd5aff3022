#include <functional>

#include <gtest/gtest.h>

#include "ContactLog.h"
#include "PhysicsFixture.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {
namespace {

using Contacts = PhysicsFixture;

// A zone trigger at the origin and a kinematic mover outside it, both logging.
struct ZoneScene {
    // Both loggers keep a reference to this member, so a ZoneScene must not be copied or moved
    // while its harness steps.
    Journal journal;
    BoxCollider* zone;
    BoxCollider* mover;

    // Objects are made in the harness passed in, which lets a test use a fresh scene for each
    // case. By default the mover spans x -5.5 to -4.5, well clear of the zone's -1 to 1.
    ZoneScene(PhysicsFixture& f, engine::testing::Harness& h, Vector3 moverAt = {-5, 0, 0}) {
        GameObject& zoneObject = h.createObject("Zone");
        zone = &zoneObject.addComponent<BoxCollider>(Vector3{2, 2, 2});
        zone->setTrigger(true);
        zoneObject.addComponent<ContactLog>(journal);
        GameObject& moverObject = h.createObject("Mover");
        moverObject.transform().setPosition(moverAt);
        mover = &moverObject.addComponent<BoxCollider>();
        // Kinematic, so gravity leaves it where the test puts it.
        moverObject.addComponent<RigidBody>().setKinematic(true);
        moverObject.addComponent<ContactLog>(journal);
        (void)f;
    }
};

TEST_F(Contacts, TriggerEnterStayExitReachBothObjectsInOrder) {
    ZoneScene s(*this, h);
    physicsSteps(1);
    EXPECT_TRUE(s.journal.empty());
    s.mover->transform().setPosition({0, 0, 0});
    physicsSteps(1);
    // Both sides of the pair are told, the zone first, as it was created first.
    EXPECT_EQ(s.journal, (Journal{"Zone trigger-enter Mover", "Mover trigger-enter Zone"}));
    s.journal.clear();
    physicsSteps(2);
    EXPECT_EQ(s.journal, (Journal{"Zone trigger-stay Mover", "Mover trigger-stay Zone", "Zone trigger-stay Mover",
                                  "Mover trigger-stay Zone"}));
    s.journal.clear();
    s.mover->transform().setPosition({5, 0, 0});
    // Two steps but one exit for each object: the second step must not repeat it.
    physicsSteps(2);
    EXPECT_EQ(s.journal, (Journal{"Zone trigger-exit Mover", "Mover trigger-exit Zone"}));
}

TEST_F(Contacts, AStaticColliderAddedWhereAMovingOneStandsMeetsItAtTheNextStep) {
    // Static colliders are added without a search for pairs when no moving box reaches theirs, so each case
    // checks that the pairs a moving collider already inside needs are still made, with or without others about.
    struct Case {
        const char* name;
        Vector3 moverAt;
        int othersMoving;  // kinematic colliders far away
        bool dynamic;      // the mover is a dynamic body resting in the floor rather than a kinematic box
        Journal expected;
    } cases[] = {
        {"kinematic mover inside", {0, 0, 0}, 0, false, {"Mover trigger-enter Zone", "Zone trigger-enter Mover"}},
        {"kinematic mover inside, others far off",
         {0, 0, 0},
         3,
         false,
         {"Mover trigger-enter Zone", "Zone trigger-enter Mover"}},
        {"kinematic mover inside among many",
         {0, 0, 0},
         40,
         false,
         {"Mover trigger-enter Zone", "Zone trigger-enter Mover"}},
        {"kinematic mover reaching in by a little",
         {1.45f, 0, 0},
         3,
         false,
         {"Mover trigger-enter Zone", "Zone trigger-enter Mover"}},
        {"kinematic mover away", {-5, 0, 0}, 3, false, {}},
        {"dynamic body resting in it",
         {0, 0.9f, 0},
         3,
         true,
         {"Mover collision-enter Zone", "Zone collision-enter Mover"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness local;
        Journal journal;
        for (int i = 0; i < c.othersMoving; ++i) {
            GameObject& other = local.createObject("Other");
            other.transform().setPosition({100.0f + 3.0f * static_cast<float>(i), 0, 0});
            other.addComponent<BoxCollider>();
            other.addComponent<RigidBody>().setKinematic(true);
        }
        GameObject& mover = local.createObject("Mover");
        mover.transform().setPosition(c.moverAt);
        mover.addComponent<BoxCollider>();
        auto& body = mover.addComponent<RigidBody>();
        body.setKinematic(!c.dynamic);
        body.setUseGravity(false);
        mover.addComponent<ContactLog>(journal);
        local.steps(1, kStep);
        GameObject& zone = local.createObject("Zone");
        zone.addComponent<BoxCollider>(Vector3{2, 2, 2}).setTrigger(!c.dynamic);
        zone.addComponent<ContactLog>(journal);
        local.steps(1, kStep);
        EXPECT_EQ(withoutStays(journal), c.expected);
    }
}

TEST_F(Contacts, ColliderLeavingTheWorldInsideATriggerDeliversTheExit) {
    struct Case {
        const char* name;
        std::function<void(ZoneScene&)> leave;
        Journal exits;
    } cases[] = {
        {"mover collider disabled",
         [](ZoneScene& s) { s.mover->setEnabled(false); },
         {"Zone trigger-exit Mover", "Mover trigger-exit Zone"}},
        {"mover object deactivated",
         [](ZoneScene& s) { s.mover->gameObject().setActive(false); },
         {"Zone trigger-exit Mover"}},
        {"mover collider destroyed",
         [](ZoneScene& s) { engine::destroy(s.mover); },
         {"Zone trigger-exit Mover", "Mover trigger-exit Zone"}},
        {"mover object destroyed",
         [](ZoneScene& s) { engine::destroy(&s.mover->gameObject()); },
         {"Zone trigger-exit Mover"}},
        {"zone collider disabled",
         [](ZoneScene& s) { s.zone->setEnabled(false); },
         {"Zone trigger-exit Mover", "Mover trigger-exit Zone"}},
        {"zone object destroyed",
         [](ZoneScene& s) { engine::destroy(&s.zone->gameObject()); },
         {"Mover trigger-exit Zone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness local;
        ZoneScene s(*this, local, {0, 0, 0});
        local.step(kStep);
        ASSERT_EQ(withoutStays(s.journal).size(), 2u);
        s.journal.clear();
        c.leave(s);
        local.step(kStep);
        local.step(kStep);
        EXPECT_EQ(withoutStays(s.journal), c.exits);
    }
}

TEST_F(Contacts, ExitOfAColliderDestroyedBetweenStepsArrivesTheSameFrame) {
    ZoneScene s(*this, h, {0, 0, 0});
    physicsSteps(1);
    s.journal.clear();
    // A frame too short for a physics step: the exit comes when the collider is freed at the frame's end.
    engine::destroy(&s.mover->gameObject());
    h.step(0.001f);
    EXPECT_EQ(s.journal, (Journal{"Zone trigger-exit Mover"}));
}

TEST_F(Contacts, ExitsComeBeforeEntersAndPairsGoInCreationOrder) {
    Journal journal;
    auto zone = [&](const char* name, Vector3 at) {
        BoxCollider& b = box(name, at, {2, 2, 2});
        b.setTrigger(true);
        b.gameObject().addComponent<ContactLog>(journal);
    };
    zone("A", {0, 0, 0});
    zone("B", {10, 0, 0});
    auto mover = [&](const char* name, Vector3 at) {
        BoxCollider& b = box(name, at, {0.5f, 0.5f, 0.5f});
        b.gameObject().addComponent<RigidBody>().setKinematic(true);
        return &b;
    };
    BoxCollider* first = mover("First", {0, 0, 0});
    BoxCollider* second = mover("Second", {20, 0, 0});
    physicsSteps(1);
    journal.clear();
    second->transform().setPosition({10, 0, 0});
    first->transform().setPosition({10.5f, 0, 0});
    physicsSteps(1);
    EXPECT_EQ(withoutStays(journal),
              (Journal{"A trigger-exit First", "B trigger-enter First", "B trigger-enter Second"}));
}

TEST_F(Contacts, CollisionEnterCarriesContactsAndExitFollowsSeparation) {
    Journal journal;
    floor().gameObject().addComponent<ContactLog>(journal);
    RigidBody& body = dynamicBox("Box", {0, 2, 0});
    auto& log = body.gameObject().addComponent<ContactLog>(journal);
    // The box has 1.5 to fall, which takes about 0.55 s, so it has landed well before the end.
    physicsSeconds(1.5f);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal[0], "Floor collision-enter Box");
    EXPECT_EQ(journal[1], "Box collision-enter Floor");
    ASSERT_GT(log.lastCollision.contactCount, 0);
    EXPECT_NEAR(log.lastCollision.contacts[0].normal.y, 1.0f, 1e-3f);  // from the floor toward the box
    EXPECT_EQ(log.lastCollision.thisCollider, body.gameObject().getComponent<Collider>());
    // The floor has a collider but no RigidBody.
    EXPECT_EQ(log.lastCollision.rigidbody, nullptr);
    journal.clear();
    // Lifts the box off the floor, so the next step finds the pair apart.
    body.transform().setPosition({0, 5, 0});
    physicsSteps(1);
    EXPECT_EQ(withoutStays(journal), (Journal{"Floor collision-exit Box", "Box collision-exit Floor"}));
    EXPECT_EQ(log.lastCollision.contactCount, 0);
}

TEST_F(Contacts, FallingBodyReportsItsVelocityRelativeToTheFloor) {
    Journal journal;
    floor();
    RigidBody& body = dynamicBox("Box", {0, 3, 0});
    auto& log = body.gameObject().addComponent<ContactLog>(journal);
    while (journal.empty() && h.runtime().clock().time() < 3.0f) physicsSteps(1);
    // The loop ends with the first callback, so `lastCollision` still holds the enter and not a
    // later stay with the box at rest. Its 3 s cap keeps a missing callback from hanging the test.
    ASSERT_FALSE(journal.empty());
    // Falling 2.5 gives a speed of about 7, so 3 is a loose bound. The sign shows that the
    // velocity is the box's as seen from the floor.
    EXPECT_LT(log.lastCollision.relativeVelocity.y, -3.0f);
}

TEST_F(Contacts, CollisionsReachTheBodysObjectThroughAChildCollider) {
    Journal journal;
    floor();
    GameObject& crate = object("Crate", {0, 2, 0});
    crate.addComponent<RigidBody>();
    crate.addComponent<ContactLog>(journal);
    // The collider sits on the child and the RigidBody on the parent, so the object that is hit
    // and the object that moves differ.
    GameObject& side = object("Side", {0, 2, 0}, &crate.transform());
    side.addComponent<BoxCollider>();
    side.addComponent<ContactLog>(journal);
    physicsSeconds(1.5f);
    ASSERT_GE(journal.size(), 2u);
    // The collider's own object is told before the object that carries the body.
    EXPECT_EQ(journal[0], "Side collision-enter Floor");
    EXPECT_EQ(journal[1], "Crate collision-enter Floor");
}

TEST_F(Contacts, IgnoredPairsNeitherCollideNorReport) {
    Journal journal;
    BoxCollider& ground = floor();
    RigidBody& body = dynamicBox("Box", {0, 1, 0});
    body.gameObject().addComponent<ContactLog>(journal);
    Collider& boxCollider = *body.gameObject().getComponent<Collider>();
    world().ignoreCollision(boxCollider, ground);
    // Asked in the opposite order to the call above: an ignored pair has no direction.
    EXPECT_TRUE(world().isCollisionIgnored(ground, boxCollider));
    physicsSeconds(1.0f);
    // A free fall of 1 s from y 1 ends near -3.9, far below where the floor would have stopped it.
    EXPECT_LT(body.position().y, -1.0f);
    EXPECT_TRUE(journal.empty());

    world().ignoreCollision(boxCollider, ground, false);
    body.transform().setPosition({0, 1, 0});
    // Moving the transform doesn't clear the speed of nearly 10 gained in the fall, which would
    // otherwise carry on into the second drop.
    body.setVelocity(Vector3::zero());
    physicsSeconds(1.5f);
    EXPECT_NEAR(body.position().y, 0.5f, 0.05f);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal[0], "Box collision-enter Floor");

    // Ignoring a pair that touches ends the contact.
    journal.clear();
    world().ignoreCollision(ground, boxCollider);
    physicsSteps(1);
    EXPECT_EQ(withoutStays(journal), Journal{"Box collision-exit Floor"});
}

TEST_F(Contacts, IgnoringATriggerPairDeliversItsExit) {
    ZoneScene s(*this, h, {0, 0, 0});
    physicsSteps(1);
    s.journal.clear();
    // The mover stays inside the zone, so the exit can only come from the pair being ignored.
    Physics::ignoreCollision(*s.mover, *s.zone);
    physicsSteps(2);
    EXPECT_EQ(withoutStays(s.journal), (Journal{"Zone trigger-exit Mover", "Mover trigger-exit Zone"}));
}

TEST_F(Contacts, LayerMatrixKeepsLayersApart) {
    PhysicsSettings& settings = Physics::settings();
    floor().gameObject().setLayer(9);
    RigidBody& body = dynamicBox("Box", {0, 1, 0});
    body.gameObject().setLayer(8);
    settings.ignoreLayerCollision(8, 9);
    physicsSeconds(1.0f);
    EXPECT_LT(body.position().y, -1.0f);
    // Lifts the rule with the layers swapped, which works only if the matrix treats both orders
    // alike.
    settings.ignoreLayerCollision(9, 8, false);
    body.transform().setPosition({0, 1, 0});
    body.setVelocity(Vector3::zero());
    physicsSeconds(1.5f);
    EXPECT_NEAR(body.position().y, 0.5f, 0.05f);
}

TEST_F(Contacts, ObjectChangingLayerAtRunTimeIsFilteredAnew) {
    floor().gameObject().setLayer(9);
    Physics::settings().ignoreLayerCollision(8, 9);
    RigidBody& body = dynamicBox("Box", {0, 1, 0});
    // This step runs with the box on its first layer, where it may meet the floor. The later
    // change to layer 8 must therefore replace a filter already in use.
    physicsSteps(1);
    body.gameObject().setLayer(8);
    physicsSeconds(1.0f);
    EXPECT_LT(body.position().y, -1.0f);
}

}  // namespace
}  // namespace physicstest
