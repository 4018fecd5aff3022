// Carrying: the use action on levers, post buttons and carriable bodies, the hold step, and the dissolving body
// with its respawn, hidden variant and button indicator.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CarryRoom.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/signals/Output.h"
#include "play/portals/PortalPassage.h"
#include "play/sources/LeverButton.h"

namespace {

using playtest::CarryRoom;

// A plain offset along +Z is enough because the eye looks that way and no test here turns it.
engine::Vector3 ahead(const CarryRoom& room, float distance) {
    return room.eyePosition() + engine::Vector3(0, 0, distance);
}

engine::Collider& capsuleOf(CarryRoom& room) { return *room.w.player.getComponent<engine::CapsuleCollider>(); }

// One room serves all four kinds, so anything a drop leaves behind would show up in the next
// round. The first press picks up and the second drops, with no step in between: the changes to
// layer, material and ignored collision must happen within the press itself.
TEST(Carrying, EachCarriableKindIsPickedUpAndDroppedBackOnLayerZero) {
    CarryRoom room;
    for (const std::string name : {"Cube", "Sphere", "Radio", "CubeLaser"}) {
        SCOPED_TRACE(name);
        // Layer 5 differs from both the carried layer and 0, which separates "put on layer 0" from
        // "put back on its old layer" at the drop.
        engine::RigidBody& body = room.body(name, ahead(room, 2), 5);
        engine::Collider& collider = *body.gameObject().getComponent<engine::Collider>();
        room.carrying.InteractionsPress();
        ASSERT_EQ(room.carrying.GrabObject.get(), &body.gameObject());
        EXPECT_EQ(room.carrying.GrabCollider.get(), &collider);
        EXPECT_EQ(room.carrying.rbGrab.get(), &body);
        EXPECT_EQ(body.gameObject().layer(), play::Interactions::kCarriedLayer);
        EXPECT_TRUE(engine::Physics::getIgnoreCollision(capsuleOf(room), collider));
        EXPECT_EQ(collider.material(), room.grabMaterial);
        EXPECT_TRUE(room.gunAnimator.getBool("Grab"));

        room.carrying.InteractionsPress();
        EXPECT_FALSE(room.carrying.GrabObject);
        EXPECT_FALSE(room.carrying.GrabCollider);
        EXPECT_FALSE(room.carrying.rbGrab);
        EXPECT_EQ(body.gameObject().layer(), 0) << "even though it was on layer 5 before";
        EXPECT_FALSE(engine::Physics::getIgnoreCollision(capsuleOf(room), collider));
        // The collider was created without a material, so null means that the grab material has
        // been taken off again.
        EXPECT_EQ(collider.material(), nullptr);
        EXPECT_FALSE(room.gunAnimator.getBool("Grab"));
        // The body has to go before the next kind is placed at the same point, otherwise the next
        // press could pick up the old one.
        engine::destroy(&body.gameObject());
        room.w.steps(1);
    }
}

// Picking up needs both a known name and the "Take" tag. One body is used for both halves: first
// the tag without the name, then the name without the tag.
TEST(Carrying, OtherNamesTagsAndParentsAreNotUsed) {
    CarryRoom room;
    engine::RigidBody& box = room.body("Box", ahead(room, 2));
    room.carrying.InteractionsPress();
    EXPECT_FALSE(room.carrying.GrabObject) << "a \"Take\" body of another name";
    box.gameObject().setTag("Untagged");
    box.gameObject().setName("Cube");
    room.carrying.InteractionsPress();
    EXPECT_FALSE(room.carrying.GrabObject) << "a cube without the tag";
    // A second press on the same refused body must not get a different answer, as it would if a
    // refused press left some state behind.
    room.carrying.InteractionsPress();
    EXPECT_FALSE(room.carrying.GrabObject);
}

class UsingButtons : public ::testing::TestWithParam<std::string> {};

// A lever or post button as the templates hold it: the "Interactions" handle straight under the button object.
play::LeverButton& button(CarryRoom& room, const std::string& kind, const std::string& timeOut) {
    engine::GameObject& root = room.w.h.createObject(kind);
    root.addComponent<level::Output>();
    // The time-out is stored as text, which is why the cases pass "2" and "0" as strings.
    root.addComponent<level::ObjDataSave>().TimeDeaktiv = timeOut;
    auto& lever = root.addComponent<play::LeverButton>();
    // The press meets the handle, not the root, so the lever is reached through the handle's
    // parent. An extra object between the two would change what the action finds.
    engine::GameObject& handle = room.w.h.createObject("Interactions", &root.transform());
    handle.setTag("Interactions");
    handle.transform().setPosition(ahead(room, 2));
    // The handle is a trigger, so the use action has to count trigger colliders as well as solid
    // ones.
    handle.addComponent<engine::BoxCollider>(engine::Vector3(0.3f, 0.3f, 0.3f)).setTrigger(true);
    return lever;
}

// A lever flips with each press: true, false, true. The post button only switches on, so its
// second press still reads true. The unknown kind "Foo" has the same components and handle but
// stays false, which shows that the root's name decides.
TEST(Carrying, LeversToggleAndThePostButtonPulses) {
    struct Case {
        std::string kind;
        std::vector<bool> afterEachPress;
    };
    for (const Case& c : {Case{"ButtonLaver1", {true, false, true}}, Case{"ButtonLaver2", {true, false}},
                          Case{"ButtonStolb", {true, true}}, Case{"Foo", {false, false}}}) {
        SCOPED_TRACE(c.kind);
        CarryRoom room;
        // The post button keeps its signal through its own time-out.
        play::LeverButton& lever = button(room, c.kind, c.kind == "ButtonStolb" ? "2" : "0");
        // The lever gets one step to start before it is pressed. No steps run between the presses,
        // so the post button's time-out of 2 cannot end in the middle of a case.
        room.w.steps(1);
        for (bool expected : c.afterEachPress) {
            room.carrying.InteractionsPress();
            EXPECT_EQ(lever.Imput->boolOutput, expected);
        }
        EXPECT_FALSE(room.carrying.GrabObject);
    }
}

// Follows one button object through the states that decide its visibility: nothing ahead, a usable
// body, the same body untagged, and a body being carried.
TEST(Carrying, UseButtonShowsWhileAimingAtSomethingUsableOrCarrying) {
    CarryRoom room;
    engine::GameObject& shown = room.w.h.createObject("Use");
    room.carrying.InteractionsButton = &shown.addComponent<engine::Button>();
    room.carrying.setEnabled(false);  // enabled again as the scene would: with its button set
    room.carrying.setEnabled(true);
    room.w.steps(1);
    EXPECT_FALSE(shown.activeSelf()) << "nothing in reach";
    engine::RigidBody& cube = room.body("Cube", ahead(room, 2));
    room.w.steps(1);
    EXPECT_TRUE(shown.activeSelf());
    cube.gameObject().setTag("Untagged");
    room.w.steps(1);
    EXPECT_FALSE(shown.activeSelf()) << "an untagged thing";
    cube.gameObject().setTag("Take");
    // The click is raised by hand instead of calling the press, so this fails if enabling the
    // component did not subscribe it to the button.
    room.carrying.InteractionsButton->onClick.raise();
    ASSERT_TRUE(room.carrying.GrabObject) << "the button is the use action too";
    // At 50 the cube is far beyond the reach of 3, so aiming cannot be what keeps the button on
    // show.
    cube.transform().setPosition(ahead(room, 50));
    room.w.steps(1);
    EXPECT_TRUE(shown.activeSelf()) << "while carrying";
}

// The hold velocity is the way to the hold point times a gain. Up to and including speed 8 the
// gain is 20; above that it is twice the speed, so 8.1 gives 16.2 and 12 gives 24. The gain
// therefore drops just past 8, and the cases at 8.0 and 8.1 pin that edge.
TEST(Carrying, HoldGainFollowsAFastPlayer) {
    struct Case {
        float speed;
        float gain;
    };
    for (const Case& c : {Case{0.0f, 20.0f}, Case{8.0f, 20.0f}, Case{8.1f, 16.2f}, Case{12.0f, 24.0f}}) {
        SCOPED_TRACE(c.speed);
        CarryRoom room;
        engine::RigidBody& cube = room.body("Cube", ahead(room, 2));
        room.carrying.InteractionsPress();
        // The factors 0.6 and 0.8 make a direction of length one, so the vector's length is the
        // case's speed: 12 becomes 7.2 and 9.6. A gain taken from a single axis would fail here.
        room.w.body.move_dir = {c.speed * 0.6f, 0.0f, c.speed * 0.8f};
        // The hold step is called directly and no physics step follows, so the cube has not moved
        // and the expected velocity can be worked out from its current position.
        room.carrying.Grab();
        const engine::Vector3 expected = (room.carrying.hitTarget - cube.position()) * c.gain;
        EXPECT_NEAR((cube.velocity() - expected).magnitude(), 0.0f, 1e-3f);
    }
}

TEST(Carrying, HoldPointStaysInFrontOfObstaclesAndTheBodyGoesThere) {
    CarryRoom room;
    engine::RigidBody& cube = room.body("Cube", ahead(room, 1.5f));
    room.carrying.InteractionsPress();
    room.w.steps(40);
    // Reach 3 plus 0.6: with nothing in the way the point is at 3.
    EXPECT_NEAR((room.carrying.hitTarget - ahead(room, 3)).magnitude(), 0.0f, 0.01f);
    // The body is driven towards the point by velocity rather than placed on it, hence the wider
    // tolerance than for the point itself.
    EXPECT_NEAR((cube.position() - ahead(room, 3)).magnitude(), 0.0f, 0.05f);

    // A wall whose face is 2.5 ahead: the point stays 0.6 in front of it.
    room.w.box("Wall", ahead(room, 3.0f), {4, 4, 1}, "SectorChild");
    // The body was held at 3, inside the space the new wall takes up, so it has to come back 1.1
    // towards the player.
    room.w.steps(40);
    EXPECT_NEAR((room.carrying.hitTarget - ahead(room, 1.9f)).magnitude(), 0.0f, 0.01f);
    EXPECT_NEAR((cube.position() - ahead(room, 1.9f)).magnitude(), 0.0f, 0.05f);
}

// The cube starts 30 degrees off the view. That is about 0.524 radians, so the turning speed must
// be about -5.24 around Y, with nothing around X. As above, a single direct hold step is enough.
TEST(Carrying, CarriedBodyTurnsToTheViewYaw) {
    CarryRoom room;
    engine::RigidBody& cube = room.body("Cube", ahead(room, 2));
    cube.transform().setRotation(engine::Quaternion::euler(0, 30, 0));
    room.carrying.InteractionsPress();
    room.carrying.Grab();
    // Thirty degrees back to the view's yaw, ten times over, in radians.
    EXPECT_NEAR(cube.angularVelocity().y, -30.0f * engine::math::kDeg2Rad * 10.0f, 1e-3f);
    EXPECT_NEAR(cube.angularVelocity().x, 0.0f, 1e-3f);
}

// Follows one cube through the whole cycle: fade-in, pick-up, water, drop, dissolve and respawn.
// The order of the checks matters, because drag, gravity and emission are looked at once while
// dissolving and once after the return.
TEST(DissolvingBody, CarriedCubeInWaterSplashesIsDroppedAndRespawnsAtItsStart) {
    CarryRoom room;
    play::CubeTransperent& cube = room.dissolving("Cube", ahead(room, 2));
    engine::GameObject& splash = room.w.h.createObject("Splash");
    splash.addComponent<engine::ParticleSystem>();
    cube.WaterSplash = splash.getComponent<engine::ParticleSystem>();
    const engine::Vector3 start = cube.transform().position();
    room.w.steps(10);
    EXPECT_LE(cube.lerp, 0.0f) << "materialised after its first spawn";

    std::vector<engine::Vector3> spawnedAt;
    // Subscribed after the fade-in, so the list holds respawns only and not the first spawn.
    cube.CubeSpawned.subscribe([&] { spawnedAt.push_back(cube.transform().position()); });
    room.carrying.InteractionsPress();
    ASSERT_TRUE(room.carrying.GrabObject);
    room.w.steps(5);
    const engine::Vector3 carried = cube.transform().position();
    // The volume is 1 high and its centre lies 0.2 below the cube's, so it reaches from 0.7 below
    // to 0.3 above and encloses the 0.5 cube. The offset lets the splash check tell the water's
    // height from the cube's.
    room.volume("Water", "Water", carried + engine::Vector3(0, -0.2f, 0));
    room.w.steps(2);
    EXPECT_TRUE(cube.Transperent);
    EXPECT_FALSE(room.carrying.GrabObject) << "dropped when it starts dissolving";
    EXPECT_FALSE(cube.rigidbody->useGravity());
    EXPECT_FLOAT_EQ(cube.rigidbody->drag(), play::CubeTransperent::kDissolvingDrag);
    EXPECT_TRUE(cube.particle->isEmitting());
    engine::GameObject* copy = room.w.h.find("Splash(Clone)");
    // The splash is found by the name a copy gets; the original "Splash" object stays as it was.
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->transform().position().y, carried.y - 0.2f, 0.05f) << "at the water's height";
    EXPECT_TRUE(spawnedAt.empty());

    // At a dissolve step of 0.1, ten more steps are enough to finish dissolving and put the cube
    // back.
    room.w.steps(10);
    ASSERT_EQ(spawnedAt.size(), 1u);
    EXPECT_EQ(spawnedAt[0], start) << "raised once the body is back";
    EXPECT_FALSE(cube.Transperent);
    EXPECT_FLOAT_EQ(cube.rigidbody->drag(), play::CubeTransperent::kDrag);
    // The room made this body without gravity, so true here comes from the respawn itself and not
    // from a remembered setting.
    EXPECT_TRUE(cube.rigidbody->useGravity());
    EXPECT_FALSE(cube.particle->isEmitting());
}

// Each tag has to start the dissolve by itself, with a fresh room per tag so that no earlier zone
// is involved.
TEST(DissolvingBody, RemovalZonesDissolveAndEntriesWhileDissolvingAreIgnored) {
    for (const std::string tag : {"TakeObjectRemove", "Expropriation", "Water"}) {
        SCOPED_TRACE(tag);
        CarryRoom room;
        play::CubeTransperent& cube = room.dissolving("Cube", ahead(room, 2));
        room.w.steps(1);
        room.volume("Zone", tag, cube.transform().position());
        room.w.steps(1);
        EXPECT_TRUE(cube.Transperent);
        cube.rigidbody->setUseGravity(false);
        // "Button1" does count for a Cube, as the indicator cases below show, so an empty list can
        // only come from the body dissolving at the time of entry.
        room.volume("Button1", "ButtonTrigger", cube.transform().position());
        room.w.steps(1);
        EXPECT_TRUE(cube.Colliders.empty()) << "a button entered while dissolving";
    }
}

// Which buttons count depends on both names: a Cube answers to 1 and 3, a Sphere to 1 and 2, and a
// Radio has no match with 1 even though it is given an indicator here. A button that does not
// match must not be listed in Colliders either.
TEST(DissolvingBody, IndicatorLightsOnlyForMatchingButtons) {
    struct Case {
        std::string body;
        std::string button;
        bool lights;
    };
    for (const Case& c : {Case{"Cube", "Button1", true}, Case{"Cube", "Button2", false}, Case{"Cube", "Button3", true},
                          Case{"Sphere", "Button1", true}, Case{"Sphere", "Button2", true},
                          Case{"Sphere", "Button3", false}, Case{"Radio", "Button1", false}}) {
        SCOPED_TRACE(c.body + " on " + c.button);
        CarryRoom room;
        play::CubeTransperent& body = room.dissolving(c.body, ahead(room, 2));
        room.w.steps(1);
        engine::BoxCollider& trigger = room.volume(c.button, "ButtonTrigger", body.transform().position());
        room.w.steps(2);
        EXPECT_EQ(body.Lighet->sharedMaterial() == body.MaterialAktiv, c.lights);
        EXPECT_EQ(body.Colliders.size(), c.lights ? 1u : 0u);
        // Switching the trigger off has to count as leaving it. Otherwise the list would keep a
        // button that is no longer there and the indicator would stay lit.
        trigger.gameObject().setActive(false);
        room.w.steps(1);
        EXPECT_TRUE(body.Colliders.empty());
        EXPECT_EQ(body.Lighet->sharedMaterial(), body.MaterialDeAktiv) << "dark after the last exit";
    }
}

TEST(DissolvingBody, DissolveDrivesTheCutoffOfBodyAndIndicator) {
    CarryRoom room;
    play::CubeTransperent& cube = room.dissolving("Cube", ahead(room, 2), 0.05f);
    room.w.steps(20);
    ASSERT_LE(cube.lerp, 0.0f);
    // The fade-in may end slightly below zero, so the next check measures from the value reached
    // and not from zero.
    const float solid = cube.lerp;
    cube.Transperent = true;
    room.w.steps(3);
    EXPECT_NEAR(cube.lerp, solid + 3 * 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(cube.Corpus->material()->getFloat("_Cutoff"), cube.lerp);
    // The indicator gets twice the body's value. Starting from zero, three steps of 0.05 give 0.15
    // on the body and 0.3 on the indicator, which therefore disappears first.
    EXPECT_FLOAT_EQ(cube.Lighet->material()->getFloat("_Cutoff"), cube.lerp * 2.0f);
}

// The first seed whose first draw is below (or, with `below` false, not below) the hidden variant's chance.
std::uint32_t seedDrawing(bool below) {
    // Tries seeds from 1 upwards until one fits, so the result is the same on each run. The search
    // has used up the draw it tested, so the caller must seed again with the result.
    for (std::uint32_t seed = 1;; ++seed) {
        engine::Random::initState(seed);
        if ((engine::Random::value() < play::CubeTransperent::kHiddenChance) == below) return seed;
    }
}

// Runs the respawn once with a draw below the hidden chance and once with one that is not, instead
// of relying on luck. Both bodies know both variants, and exactly one of them may be active
// afterwards.
TEST(DissolvingBody, HiddenVariantComesBackRarely) {
    for (bool hidden : {true, false}) {
        SCOPED_TRACE(hidden);
        CarryRoom room;
        play::CubeTransperent& normal = room.dissolving("Cube", ahead(room, 2));
        play::CubeTransperent& secret = room.dissolving("Cube", ahead(room, 4));
        for (play::CubeTransperent* variant : {&normal, &secret}) {
            variant->Cube_cube = &normal;
            variant->Cube_pashalka = &secret;
        }
        room.w.steps(10);
        // Hidden only after both bodies have faded in, so that the secret one is a finished body
        // when the draw picks it.
        secret.gameObject().setActive(false);
        // Both events feed one counter, so a total of 1 rules out that the two variants come back
        // together.
        int spawned = 0;
        normal.CubeSpawned.subscribe([&] { ++spawned; });
        secret.CubeSpawned.subscribe([&] { ++spawned; });
        // Seeding comes directly before the dissolve, because the chosen draw has to be the first
        // one taken. A random call added in between would shift it and make the outcome arbitrary.
        engine::Random::initState(seedDrawing(hidden));
        normal.Transperent = true;
        room.w.steps(15);
        EXPECT_EQ(spawned, 1);
        EXPECT_EQ(secret.gameObject().activeSelf(), hidden);
        EXPECT_EQ(normal.gameObject().activeSelf(), !hidden);
    }
}

// With half of the pair missing there is nothing to choose between, so whichever handle is set,
// the body must return as itself and stay active.
TEST(DissolvingBody, WithOnlyOneVariantSetTheBodyComesBackAsItself) {
    for (bool normalSet : {true, false}) {
        SCOPED_TRACE(normalSet);
        CarryRoom room;
        play::CubeTransperent& cube = room.dissolving("Cube", ahead(room, 2));
        (normalSet ? cube.Cube_cube : cube.Cube_pashalka) = &cube;
        const engine::Vector3 start = cube.transform().position();
        room.w.steps(10);
        std::vector<engine::Vector3> spawnedAt;
        cube.CubeSpawned.subscribe([&] { spawnedAt.push_back(cube.transform().position()); });
        // Moved one unit aside, so that finding it at the start again proves it was put back.
        cube.transform().setPosition(start + engine::Vector3(1, 0, 0));
        cube.Transperent = true;
        room.w.steps(15);
        ASSERT_EQ(spawnedAt.size(), 1u);
        EXPECT_EQ(spawnedAt[0], start);
        EXPECT_TRUE(cube.gameObject().activeSelf());
    }
}

}  // namespace

namespace {

// A portal pair for the carrying room: blue stands `ahead` in front of the eye facing the player, red 30 to the right
// facing +X, both open and linked.
struct CarryPortals {
    play::Portal& blue;
    play::Portal& red;
};

CarryPortals openPair(CarryRoom& room, float ahead) {
    const engine::Vector3 eye = room.eyePosition();
    play::Portal& blue =
        playtest::buildPortal(room.w.h, 0, eye + engine::Vector3(0, 0, ahead), engine::Quaternion::euler(0, 180, 0),
                              playtest::portalMaterial(engine::Color::white()));
    play::Portal& red =
        playtest::buildPortal(room.w.h, 1, eye + engine::Vector3(30, 0, 0), engine::Quaternion::euler(0, 90, 0),
                              playtest::portalMaterial(engine::Color::white()));
    // Both are opened before the steps run, because a portal is linked only while its partner is
    // open too.
    blue.gameObject().setActive(true);
    red.gameObject().setActive(true);
    room.w.steps(2);
    return {blue, red};
}

TEST(Carrying, ACubeHeldTowardANearPortalGoesToThePartnersSideAndComesBackWhenThePlayerStepsAway) {
    CarryRoom room;
    engine::RigidBody& cube = room.body("Cube", ahead(room, 1.5f));
    room.carrying.InteractionsPress();
    ASSERT_TRUE(room.carrying.GrabObject);
    // Blue beyond the portal ray's length: the body, held at 3, reaches into blue's opening.
    const CarryPortals pair = openPair(room, 3.8f);
    ASSERT_TRUE(pair.blue.linked());
    // Held at 3, the 0.5 cube reaches to 3.25, still short of blue's plane at 3.8. That is near
    // enough for blue to list it as a traveller while the hold still comes from the eye.
    room.w.steps(20);
    EXPECT_EQ(room.carrying.cameraLast.get(), &room.eye);
    ASSERT_EQ(pair.blue.portalCesh.size(), 1u);

    // The player steps up to 2.2 from blue. In the step the view first goes through blue the body is moved to red's
    // side at once (flying there at the hold speed would take several steps).
    room.w.player.transform().setPosition(room.w.player.transform().position() + engine::Vector3(0, 0, 1.6f));
    // Waits step by step and stops in the step where the view changes, so the next check sees the
    // hand-over itself and not a later state. The limit of 30 turns a change that never comes into
    // a failed assertion instead of an endless loop.
    int step = 0;
    while (room.carrying.cameraLast.get() != pair.blue.Cam.get() && step++ < 30) room.w.steps(1);
    ASSERT_EQ(room.carrying.cameraLast.get(), pair.blue.Cam.get()) << "the hold ray comes from the view camera";
    // Red stands 30 away from the eye, so being within 1.5 of it cannot be left over from the hold
    // on the near side.
    EXPECT_LT((cube.position() - pair.red.transform().position()).magnitude(), 1.5f) << "handed over through the pair";
    room.w.steps(30);
    // Through blue: reach 3 - (2.2 - 0.6) = 1.4 beyond the portal camera's point on red, held 0.6 short of it.
    const play::PortalPassage through(pair.blue.transform(), pair.red.transform());
    EXPECT_GT(through.entryDepth(room.eyePosition()), 0.0f);
    const engine::Vector3 exitForward = pair.red.transform().forward();
    // The 1.4 less the 0.6 gives 0.8 in front of red. It equals reach 3 minus the 2.2 to blue, so
    // the distance held carries on through the pair unbroken.
    EXPECT_NEAR((cube.position() - (pair.red.transform().position() + exitForward * 0.8f)).magnitude(), 0, 0.1f)
        << "carried on the partner's side";
    // The player steps back to 3.3 from blue, out of reach but still seeing it: the body is handed back through red.
    room.w.player.transform().setPosition(room.w.player.transform().position() + engine::Vector3(0, 0, -1.1f));
    // The counter starts again for the same limited wait in the other direction.
    step = 0;
    while (room.carrying.cameraLast.get() != &room.eye && step++ < 30) room.w.steps(1);
    ASSERT_EQ(room.carrying.cameraLast.get(), &room.eye);
    EXPECT_LT((cube.position() - pair.blue.transform().position()).magnitude(), 1.5f) << "handed back at once";
    room.w.steps(30);
    // Blue is now 3.3 away. A wall there would hold the cube at 2.7, but the portal's surface is
    // outside the hold mask and the full 3 applies.
    EXPECT_NEAR((cube.position() - ahead(room, 3)).magnitude(), 0, 0.1f) << "back on the player's side";
}

TEST(Carrying, AnOpenPortalWithoutAPartnerIsHeldAgainstLikeAWall) {
    CarryRoom room;
    engine::RigidBody& cube = room.body("Cube", ahead(room, 1.5f));
    room.carrying.InteractionsPress();
    const CarryPortals pair = openPair(room, 2.2f);
    // The pair was linked by openPair, so closing red also checks that blue gives up a link it
    // already had.
    pair.red.gameObject().setActive(false);
    room.w.steps(30);
    ASSERT_FALSE(pair.blue.linked());
    EXPECT_EQ(room.carrying.cameraLast.get(), &room.eye);
    // The cube is expected at the full reach of 3, which is 0.8 past blue's plane at 2.2; an
    // obstacle in the mask would have kept it at 1.6.
    EXPECT_NEAR((cube.position() - ahead(room, 3)).magnitude(), 0, 0.1f) << "the surface is not in the hold ray's mask";
}

}  // namespace
