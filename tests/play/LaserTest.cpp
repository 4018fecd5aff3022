// Laser beams: the stop rule, receivers fed and released, passage through portals and redirect cubes, the chain
// limit, and the end of a chain with its source.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LaserBuilder.h"
#include "PortalBuilder.h"
#include "PortalRoom.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/signals/Output.h"
#include "play/portals/PortalPassage.h"
#include "play/sources/LaserResiverController.h"

namespace playtest {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Builds beams in a portal room and checks where they stop, what they feed and how their child
// beams come and go. On a physics step a beam casts along its forward, sets the end of its line
// and registers with the receivers it meets; a linked portal or a redirect cube gives it a child
// beam that does the same from there. A receiver keeps a list of the beams feeding it, and its
// switch follows that list. When a beam ends, its child goes on the physics step, while the
// receiver is checked after one further step, so many tests call h.step before they look at it.
class LaserRoom : public PortalRoom {
protected:
    static constexpr float kTolerance = 1e-3f;

    // A receiver that switches off as soon as no beam feeds it.
    play::LaserResiverController& receiver(const std::string& tag, Vector3 position, Vector3 size = {1, 1, 0.2f}) {
        // The output and the record with its "0" switch-off time are already on the object when
        // the controller is added.
        engine::GameObject& object = h.createObject("LaserResiver");
        object.setTag(tag);
        object.transform().setPosition(position);
        object.addComponent<level::Output>();
        object.addComponent<level::ObjDataSave>().TimeDeaktiv = std::string("0");
        object.addComponent<engine::BoxCollider>(size);
        return object.addComponent<play::LaserResiverController>();
    }
    engine::BoxCollider& thing(const std::string& name, const std::string& tag, Vector3 position,
                               Vector3 size = {1, 1, 0.2f}, bool trigger = false) {
        engine::BoxCollider& box = wall(tag, position, size);
        box.gameObject().setName(name);
        box.setTrigger(trigger);
        return box;
    }
    // Every beam alive in the scene.
    int beams() { return static_cast<int>(h.scene().findObjectsOfType<play::Laser>().size()); }
    static bool feeds(const play::LaserResiverController& r, const play::Laser& beam) {
        // Compares addresses, so it tells which beam feeds the receiver and not just that one
        // does.
        for (const auto& fed : r.Lasers)
            if (fed.get() == &beam) return true;
        return false;
    }
};

TEST_F(LaserRoom, PassesThePlayerTriggersAndSeeThroughReceiversAndStopsAtTheWall) {
    // The beam stands at x 50, away from the portals near the origin, and looks along +Z at a row
    // of things in rising z.
    play::Laser& beam = buildBeam(h, {50, 0, 0});
    thing("Body", "Player", {50, 0, 2});
    thing("Zone", "Trigger", {50, 0, 3}, {1, 1, 0.2f}, true);
    thing("Kill", "Kill", {50, 0, 4}, {1, 1, 0.2f}, true);
    play::LaserResiverController& glass = receiver("LaserResiverTransparent", {50, 0, 5});
    thing("Wall", "SectorChild", {50, 0, 8}, {4, 4, 0.2f});
    physicsSteps(1);
    EXPECT_TRUE(glass.AktivButton);
    EXPECT_TRUE(feeds(glass, beam));
    EXPECT_NEAR((beam.LR->getPosition(0) - Vector3(50, 0, 0)).magnitude(), 0, kTolerance);
    // The wall is centred at z 8 and 0.2 thick, so its near face is at 7.9. Reaching it proves
    // that the four things before it were passed, and the see-through receiver is fed all the
    // same.
    EXPECT_NEAR((beam.LR->getPosition(1) - Vector3(50, 0, 7.9f)).magnitude(), 0, kTolerance) << "at the wall";
    EXPECT_TRUE(beam.Spark->gameObject().activeSelf());
    EXPECT_NEAR((beam.Spark->position() - Vector3(50, 0, 7.9f)).magnitude(), 0, kTolerance);
    EXPECT_FALSE(beam.Child);
}

TEST_F(LaserRoom, StopRuleByTag) {
    play::Laser& beam = buildBeam(h, {50, 0, 0});
    struct Case {
        std::string tag;
        bool stops;
    };
    for (const Case& c :
         {Case{"Player", false}, Case{"Kill", false}, Case{"Trigger", false}, Case{"Expropriation", false},
          Case{"LaserResiverTransparent", false}, Case{"LaserResiver", true}, Case{"PortalReyTake", true},
          Case{"Take", true}, Case{"SectorChildWhite", true}, Case{"Untagged", true}}) {
        SCOPED_TRACE(c.tag);
        engine::BoxCollider& box = thing("Thing", c.tag, {50, 0, 3});
        // The hit is written by hand and given straight to the rule, so the result depends on the
        // tag and not on what a ray cast would find.
        engine::RaycastHit hit;
        hit.point = {50, 0, 2.9f};
        hit.distance = 2.9f;
        hit.collider = &box;
        // The line's end is put back to the origin first: a tag that stops the beam must move it
        // to the hit point, and one that lets it pass must leave it alone.
        beam.LR->setPosition(1, {0, 0, 0});
        EXPECT_EQ(beam.ProcessingHit(hit), c.stops);
        EXPECT_EQ(beam.LR->getPosition(1), c.stops ? hit.point : Vector3(0, 0, 0));
        // The box is removed and a step run before the next tag is tried, so the boxes do not pile
        // up at the same place.
        engine::destroy(&box.gameObject());
        h.step(kStep);
    }
}

TEST_F(LaserRoom, NothingInReachEndsTheLineAtTheBeamsReach) {
    play::Laser& beam = buildBeam(h, {50, 0, 0}, Quaternion::euler(0, 90, 0));
    physicsSteps(1);
    // A yaw of 90 degrees turns the beam to +X, and 450 less the start at 50 gives a reach of 400.
    // The tolerance is wider because the numbers are larger.
    EXPECT_NEAR((beam.LR->getPosition(1) - Vector3(450, 0, 0)).magnitude(), 0, 0.01f);
}

TEST_F(LaserRoom, AReceiverLeftBehindIsReleasedAndOneHitByAMovingBeamStaysOn) {
    play::Laser& beam = buildBeam(h, {50, 0, 0});
    play::LaserResiverController& target = receiver("LaserResiver", {50, 0, 5}, {2, 2, 0.2f});
    int events = 0;
    target.Imput->_OutputEvent.subscribe([&] { ++events; });
    physicsSteps(1);
    ASSERT_TRUE(target.AktivButton);
    EXPECT_EQ(target.Lasers.size(), 1u);

    // A beam that sways a little hits another point each step: left and joined again in the same step.
    for (int i = 1; i <= 5; ++i) {
        // The sway ends at x 50.05, well inside the receiver, which spans 49 to 51. The list sizes
        // stay at 1, so rejoining neither doubles the entry nor loses it.
        beam.transform().setPosition({50 + 0.01f * i, 0, 0});
        physicsSteps(1);
        EXPECT_TRUE(target.AktivButton);
        EXPECT_TRUE(target.Imput->boolOutput);
        EXPECT_EQ(target.Lasers.size(), 1u);
        EXPECT_EQ(beam.Resivers.size(), 1u);
    }

    // Cleared here so that the later count covers the switch-off alone and not the switching on.
    events = 0;
    // At x 55 the beam misses the receiver, whose edge is at 51. Both sides must forget each
    // other: the receiver's list of beams and the beam's list of receivers.
    beam.transform().setPosition({55, 0, 0});
    physicsSteps(1);
    EXPECT_FALSE(target.AktivButton);
    EXPECT_TRUE(target.Lasers.empty());
    EXPECT_TRUE(beam.Resivers.empty());
    EXPECT_EQ(events, 1) << "one switch-off";
}

class LaserPortals : public LaserRoom {
protected:
    play::Portal* blue = nullptr;
    play::Portal* red = nullptr;

    void SetUp() override {
        LaserRoom::SetUp();
        // Blue faces +Z at the origin; red stands at x = 20 facing -X.
        blue = &portal(0, {0, 0, 0}, Quaternion::identity());
        red = &portal(1, {20, 0, 0}, Quaternion::euler(0, 270, 0));
        open(*blue);
        open(*red);
        // Linking takes physics steps after both portals are open, so the tests begin with a pair
        // that is ready to pass beams.
        physicsSteps(2);
    }
};

TEST_F(LaserPortals, ABeamThroughThePairFeedsTheReceiverBehindTheExitUntilACubeBlocksIt) {
    play::Laser& beam = buildBeam(h, {0.2f, 0.1f, 5}, Quaternion::euler(0, 180, 0));
    // Red stands at x 20 and faces -X, so the child runs from there towards this receiver at x 15,
    // which the source beam itself never comes near.
    play::LaserResiverController& target = receiver("LaserResiver", {15, 0, 0}, {0.2f, 2, 2});
    physicsSteps(3);
    ASSERT_TRUE(beam.Child);
    const play::Laser& child = *beam.Child;
    EXPECT_EQ(child.id, 1);
    // From the point the beam meets the front of blue's surface.
    const play::PortalPassage through(blue->transform(), red->transform());
    EXPECT_NEAR((child.transform().position() - through.mapPoint({0.2f, 0.1f, 0.01f})).magnitude(), 0, kTolerance);
    EXPECT_NEAR((child.transform().forward() - Vector3(-1, 0, 0)).magnitude(), 0, kTolerance);
    EXPECT_TRUE(target.AktivButton);
    EXPECT_TRUE(feeds(target, child));
    EXPECT_FALSE(beam.Spark->gameObject().activeSelf()) << "no spark on a portal";

    // An ordinary cube at z 2 lies between the source at z 5 and blue at z 0. Unlike a redirect
    // cube, it simply stops the beam.
    engine::RigidBody& block = cube({0.2f, 0.1f, 2});
    physicsSteps(1);
    EXPECT_FALSE(beam.Child) << "a plain cube in front of the portal ends the child";
    // The child is already gone, but its receiver is let go by this further step.
    h.step(kStep);
    EXPECT_FALSE(target.AktivButton);
    EXPECT_TRUE(target.Lasers.empty());
    EXPECT_EQ(beams(), 1);

    // Moving the cube aside is enough: the beam finds the portal again and makes a new child
    // without being switched.
    block.transform().setPosition({5, 5, 5});
    physicsSteps(3);
    EXPECT_TRUE(beam.Child);
    EXPECT_TRUE(target.AktivButton);
}

TEST_F(LaserPortals, ClosingTheExitEndsTheChildAndAnotherBeamKeepsTheReceiverOn) {
    play::Laser& through = buildBeam(h, {0.2f, 0.1f, 5}, Quaternion::euler(0, 180, 0));
    // This beam goes down -Z at x 15 and meets the same receiver from the side without using a
    // portal, so the receiver has two feeds of different origin.
    play::Laser& direct = buildBeam(h, {15, 0.3f, 5}, Quaternion::euler(0, 180, 0));
    play::LaserResiverController& target = receiver("LaserResiver", {15, 0, 0}, {0.2f, 2, 2});
    physicsSteps(3);
    ASSERT_TRUE(through.Child);
    EXPECT_EQ(target.Lasers.size(), 2u);

    close(*red);
    physicsSteps(1);
    EXPECT_FALSE(through.Child);
    h.step(kStep);
    EXPECT_EQ(target.Lasers.size(), 1u);
    EXPECT_TRUE(feeds(target, direct));
    EXPECT_TRUE(target.AktivButton) << "still fed by the other beam";

    // With the last feed switched off the list is empty, and only now does the receiver go off.
    direct.gameObject().setActive(false);
    h.step(kStep);
    EXPECT_FALSE(target.AktivButton);
}

TEST_F(LaserPortals, AnUnlinkedPortalEndsTheBeamWithoutAChild) {
    // Red is closed before the beam is made, so blue is open but has no partner to send a child
    // to.
    close(*red);
    physicsSteps(1);
    play::Laser& beam = buildBeam(h, {0.2f, 0.1f, 5}, Quaternion::euler(0, 180, 0));
    physicsSteps(3);
    EXPECT_FALSE(beam.Child);
    EXPECT_EQ(beams(), 1);
}

TEST_F(LaserPortals, MovingOntoAnotherPortalMakesTheChildAnewThroughIt) {
    play::Portal& green = portal(2, {-20, 0, 0}, Quaternion::identity());
    play::Portal& yellow = portal(3, {40, 0, 30}, Quaternion::euler(0, 180, 0));
    // Portals 2 and 3 must name each other to become a second pair beside blue and red.
    green.OtherPortalID = 3;
    yellow.OtherPortalID = 2;
    open(green);
    open(yellow);
    physicsSteps(2);
    ASSERT_TRUE(green.linked());

    play::Laser& beam = buildBeam(h, {0.2f, 0.1f, 5}, Quaternion::euler(0, 180, 0));
    physicsSteps(2);
    ASSERT_TRUE(beam.Child);
    EXPECT_EQ(beam.targetTransform.get(), &blue->transform());

    // The beam shifts by 20 along X, from 0.2 beside blue's centre to 0.2 beside green's, so it
    // goes from one portal to another with no wall between.
    beam.transform().setPosition({-19.8f, 0.1f, 5});
    physicsSteps(2);
    ASSERT_TRUE(beam.Child);
    EXPECT_EQ(beam.targetTransform.get(), &green.transform());
    EXPECT_EQ(beam.targetTransformOther.get(), &yellow.transform());
    const play::PortalPassage passage(green.transform(), yellow.transform());
    EXPECT_NEAR((beam.Child->transform().position() - passage.mapPoint({-19.8f, 0.1f, 0.01f})).magnitude(), 0,
                kTolerance);
    // The source and one child: the child behind red must not be left over.
    EXPECT_EQ(beams(), 2);
}

TEST_F(LaserPortals, TwoFacingPortalsStopTheChainAtTwelveBeams) {
    // Red now faces blue along Z, so a beam leaving one meets the other without end. Both are
    // closed and opened again so that they link at the new pose.
    red->transform().setPositionAndRotation({0, 0, 10}, Quaternion::euler(0, 180, 0));
    close(*red);
    close(*blue);
    physicsSteps(1);
    open(*blue);
    open(*red);
    physicsSteps(2);
    ASSERT_TRUE(blue->linked());
    play::Laser& beam = buildBeam(h, {0.2f, 0.1f, 5}, Quaternion::euler(0, 180, 0));
    // Thirty steps are far more than twelve beams need, so the count shows the limit and not a
    // chain still growing.
    physicsSteps(30);
    EXPECT_EQ(beams(), 12);
    int deepest = 0;
    // The source has id 0 and each child one more than its parent, so twelve beams end at id 11.
    for (const play::Laser* link = &beam; link != nullptr; link = link->Child.get()) deepest = link->id;
    EXPECT_EQ(deepest, 11);

    beam.gameObject().setActive(false);
    h.step(kStep);
    EXPECT_EQ(beams(), 0) << "no beam outlives its source";
}

TEST_F(LaserRoom, ARedirectCubeDragsItsChildAndTakingItOutRemovesTheChild) {
    play::Laser& beam = buildBeam(h, {50, 0, 0});
    engine::RigidBody& redirect = cube({50, 0, 3});
    // It is this name that makes the cube redirect a beam; the plain cube in the blocking test
    // only stops one.
    redirect.gameObject().setName("CubeLaser");
    // The cube's forward now points along +X, towards the receiver at x 55 on the same z.
    redirect.transform().setRotation(Quaternion::euler(0, 90, 0));
    play::LaserResiverController& target = receiver("LaserResiver", {55, 0, 3}, {0.2f, 2, 2});
    physicsSteps(3);
    ASSERT_TRUE(beam.Child);
    // The beam remembers the collider of the cube it is in, and this must be cleared together with
    // the child when the cube is taken away.
    EXPECT_EQ(beam.CubeLaser.get(), redirect.gameObject().getComponent<engine::Collider>());
    EXPECT_EQ(beam.Child->id, 1);
    EXPECT_TRUE(beam.Child->StartParticle->isPlaying());
    EXPECT_TRUE(target.AktivButton) << "the child leaves the cube along its forward";

    // Carried a little further along the beam and turned: the child follows each step.
    redirect.transform().setPositionAndRotation({50, 0, 4}, Quaternion::euler(0, 45, 0));
    physicsSteps(1);
    // The child starts at the cube's centre, not at the point where the beam meets its face at z
    // 3.75 or so, and it takes over the cube's forward.
    EXPECT_NEAR((beam.Child->transform().position() - Vector3(50, 0, 4)).magnitude(), 0, kTolerance);
    EXPECT_NEAR((beam.Child->transform().forward() - redirect.transform().forward()).magnitude(), 0, kTolerance);

    // At x 60 the cube is clear of the beam, which runs along x 50.
    redirect.transform().setPosition({60, 0, 4});
    physicsSteps(1);
    EXPECT_FALSE(beam.Child);
    EXPECT_FALSE(beam.CubeLaser);
    h.step(kStep);
    EXPECT_FALSE(target.AktivButton);
    EXPECT_EQ(beams(), 1);
}

TEST_F(LaserPortals, SwitchingTheEmitterOffEndsTheWholeChainAndReleasesItsReceivers) {
    play::Laser& beam = buildBeam(h, {0.2f, 0.1f, 5}, Quaternion::euler(0, 180, 0));
    // The child leaves red along -X at (20, 0.1, -0.2) into a redirect cube that sends it along +Z.
    engine::RigidBody& redirect = cube({14, 0.1f, -0.2f});
    redirect.gameObject().setName("CubeLaser");
    play::LaserResiverController& target = receiver("LaserResiver", {14, 0, 6}, {2, 2, 0.2f});
    physicsSteps(5);
    // The three are the source, the child out of red and the child out of the cube.
    ASSERT_EQ(beams(), 3);
    ASSERT_TRUE(target.AktivButton);

    // Only the source is switched off. The two children and the receiver at the far end must
    // follow within one step.
    beam.gameObject().setActive(false);
    h.step(kStep);
    EXPECT_EQ(beams(), 0);
    EXPECT_FALSE(target.AktivButton);
    EXPECT_TRUE(target.Lasers.empty());

    beam.gameObject().setActive(true);
    // Each link can be made only once the one before it is there, so the chain gets several steps
    // to grow back.
    physicsSteps(5);
    EXPECT_EQ(beams(), 3) << "switched on again, the chain is made anew";
    EXPECT_TRUE(target.AktivButton);
}

}  // namespace
}  // namespace playtest
