// The portal pair: opening, linking and closing, the player's crossing and the walls it passes, bodies with their
// clones in the opening, the view texture and the view camera's projection.

#include <algorithm>

#include <gtest/gtest.h>

#include "PortalBuilder.h"
#include "PortalRoom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "play/portals/PortalGun.h"
#include "play/settings/OptionKeys.h"
#include "play/settings/Settings.h"

namespace playtest {
namespace {

using engine::Quaternion;
using engine::Vector3;

// For positions and rotations that come from a single mapping through the pair. Velocity after a
// physics step gets a wider allowance where it is compared.
constexpr float kTolerance = 1e-4f;

// Blue on the wall z = 0 facing +Z, red on the wall x = 20 facing -X.
class PortalPair : public PortalRoom {
protected:
    play::Portal* blue = nullptr;
    play::Portal* red = nullptr;

    void SetUp() override {
        PortalRoom::SetUp();
        blue = &portal(0, {0, 0, 0}, Quaternion::identity());
        // A turn of 270 degrees about Y carries the forward axis +Z to -X, which makes depth in
        // front of red equal to 20 - x.
        red = &portal(1, {20, 0, 0}, Quaternion::euler(0, 270, 0));
    }
    // Both portals must be open before the physics steps. Tests that look at PlayerTarget or
    // portalCesh place the player or cubes first and then call this, so that the gathering finds
    // them.
    void openBoth() {
        open(*blue);
        open(*red);
        physicsSteps(2);  // the gathering waits for a physics step
    }
    // Reads the value that tells the two looks apart: 1 is the closed image, 0 the view through a
    // linked pair.
    float cutoff(const play::Portal& p) const { return p.Mesh->sharedMaterial()->getFloat(play::Portal::kCutoff); }
};

TEST_F(PortalPair, PortalsStartClosedAndOneOpenPortalShowsItsClosedImage) {
    EXPECT_FALSE(blue->gameObject().activeSelf());
    EXPECT_FALSE(red->gameObject().activeSelf());
    open(*blue);
    // Half a second is enough for the surface to finish growing. The cutoff has to stay at 1 all
    // that time because there is no partner to show.
    h.runFor(0.5f);
    EXPECT_FALSE(blue->linked());
    EXPECT_FLOAT_EQ(cutoff(*blue), 1.0f);
    EXPECT_EQ(blue->Mesh->transform().localScale(), Vector3::one()) << "the surface grew in";
}

TEST_F(PortalPair, OpeningTheSecondLinksBothAndClosingEitherUnlinksBoth) {
    openBoth();
    h.runFor(0.5f);
    ASSERT_TRUE(blue->linked());
    EXPECT_EQ(red->OtherPortal.get(), blue);
    EXPECT_FLOAT_EQ(cutoff(*blue), 0.0f);
    EXPECT_FLOAT_EQ(cutoff(*red), 0.0f);
    // Closing red must be noticed by blue as well, since blue stays active and has to drop its
    // link and fade back without being reopened.
    close(*red);
    h.runFor(0.5f);
    EXPECT_FALSE(blue->linked());
    EXPECT_FALSE(red->linked());
    EXPECT_FLOAT_EQ(cutoff(*blue), 1.0f) << "the one left open fades back to its closed image";
}

TEST_F(PortalPair, OpeningOnTopOfTheOtherPortalClosesIt) {
    open(*red);
    h.step(kStep);
    // Red, already open, is moved almost onto blue's place and turned the same way, 0.3 to the
    // side and 0.018 forward. Blue then opens as the newcomer and is the one that stays.
    red->transform().setPositionAndRotation(blue->transform().position() + Vector3(0.3f, 0, 0.018f),
                                            Quaternion::identity());
    open(*blue);
    h.step(kStep);
    EXPECT_TRUE(blue->gameObject().activeSelf());
    EXPECT_FALSE(red->gameObject().activeSelf());
    EXPECT_FALSE(blue->linked());
}

// Uses the plain room, because the pair fixture would already have put its own portals 0 and 1
// there. Both portals share one position and rotation, so neither has an earlier claim and both
// close in the first step. Reopening blue alone meets no rival and lasts.
TEST_F(PortalRoom, PortalsThatComeUpTogetherOnOneSpotAllCloseAndTheFirstOpeningHolds) {
    play::Portal& blue =
        buildPortal(h, 0, {0, 0, 0}, Quaternion::identity(), portalMaterial(engine::Color::white()), false);
    play::Portal& red =
        buildPortal(h, 1, {0, 0, 0}, Quaternion::identity(), portalMaterial(engine::Color::white()), false);
    h.step(kStep);
    EXPECT_FALSE(blue.gameObject().activeSelf());
    EXPECT_FALSE(red.gameObject().activeSelf());
    open(blue);
    h.step(kStep);
    EXPECT_TRUE(blue.gameObject().activeSelf()) << "its start came long before";
}

// The crossing is judged by the predicted position, not by where the player stands: the transform
// stays at depth 0.3 until the portal moves it. Blue lies at z = 0 facing +Z, so the z of the
// prediction is its depth. At 0.03 nothing happens, at 0.01 the player is sent through, which puts
// the crossing plane between the two.
TEST_F(PortalPair, ThePlayerCrossesOnlyOncePredictedPastTheCrossingPlane) {
    wall("SectorChildWhite", {0, 0, -0.068f}, {4, 4, 0.1f});  // its face 0.018 behind the portal
    player->transform().setPosition({0.1f, 0.2f, 0.3f});
    openBoth();
    ASSERT_EQ(blue->PlayerTarget.get(), player->gameObject().getComponent<engine::Collider>());
    ASSERT_EQ(player->lists[0].size(), 1u) << "the capsule passes the wall around the opening it stands in";

    player->prediction = {0.1f, 0.2f, 0.03f};
    physicsSteps(1);
    EXPECT_EQ(player->crossings, 0);

    player->prediction = {0.1f, 0.2f, 0.01f};
    physicsSteps(1);
    ASSERT_EQ(player->crossings, 1);
    // Built from red to blue, the reverse of the crossing, so that entryDepth measures the
    // distance in front of red, where the player came out.
    const play::PortalPassage back(red->transform(), blue->transform());
    EXPECT_NEAR(back.entryDepth(player->transform().position()), 0.02f, kTolerance) << "lands 0.02 in front";
    // The player is handed over within the same step: red tracks it at once and blue lets go, so
    // one portal of the pair holds it at a time.
    EXPECT_TRUE(red->PlayerTarget);
    EXPECT_FALSE(blue->PlayerTarget);
}

// Follows one cube through three depths: 0.3 shows the clone, 0.8 hides it, -0.05 sends the body
// through. The clone survives the crossing and changes sides with the body.
TEST_F(PortalPair, BodiesShowTheirCloneInTheOpeningAndCrossBelowDepthZero) {
    engine::RigidBody& body = cube({0.2f, 0, 0.3f});
    body.setVelocity({0, 0, -1});
    openBoth();
    ASSERT_EQ(blue->portalCesh.size(), 1u);
    // Bound to the object itself and not looked up through the list again, because the entry
    // leaves blue's portalCesh when the body crosses.
    engine::GameObject& clone = *blue->portalCesh[0].CeshClon;
    h.step(kStep);
    EXPECT_TRUE(clone.activeSelf());
    const play::PortalPassage through(blue->transform(), red->transform());
    EXPECT_NEAR((clone.transform().position() - through.mapPoint(body.transform().position())).magnitude(), 0,
                kTolerance);

    body.transform().setPosition({0.2f, 0, 0.8f});
    h.step(kStep);
    EXPECT_FALSE(clone.activeSelf()) << "hidden at depth 0.7 and beyond";

    // Set behind the plane directly, so the next step has to treat the body as having passed the
    // opening.
    body.transform().setPosition({0.2f, 0, -0.05f});
    const Vector3 stepped = Vector3(0.2f, 0, -0.05f) + body.velocity() * kStep;  // the physics step comes first
    h.step(kStep);
    EXPECT_NEAR((body.transform().position() - through.mapPoint(stepped)).magnitude(), 0, kTolerance)
        << "moved to the partner";
    EXPECT_TRUE(blue->portalCesh.empty());
    ASSERT_EQ(red->portalCesh.size(), 1u);
    EXPECT_NEAR((clone.transform().position() - stepped).magnitude(), 0, kTolerance)
        << "the clone now shows the body on the entry side";
    // The body went into blue along -Z and comes out of red along its facing, -X, with its speed
    // of 1 unchanged.
    EXPECT_NEAR((body.velocity() - through.mapDirection({0, 0, -1})).magnitude(), 0, 1e-3f);
}

// The cube is put at the same depth of -0.05 that sends a free body through in the test above.
// Being the player's carried collider is the one difference, and it keeps the body in blue's list
// with its clone still visible.
TEST_F(PortalPair, TheCarriedBodyIsNotSentThroughByTheOpening) {
    engine::RigidBody& body = cube({0.2f, 0, 0.3f});
    player->carried = body.gameObject().getComponent<engine::Collider>();
    openBoth();
    body.transform().setPosition({0.2f, 0, -0.05f});
    h.step(kStep);
    EXPECT_EQ(blue->portalCesh.size(), 1u);
    EXPECT_TRUE(blue->portalCesh[0].CeshClon->activeSelf());
}

TEST_F(PortalPair, ClosingOnePortalDestroysOnlyItsOwnClones) {
    cube({0.2f, 0, 0.3f});
    // Red faces -X from x = 20, so this cube stands 0.3 in front of it, as the first one does
    // before blue.
    cube({19.7f, 0, 0.2f});
    openBoth();
    ASSERT_EQ(blue->portalCesh.size(), 1u);
    ASSERT_EQ(red->portalCesh.size(), 1u);
    // Copies of the references, since blue's list is emptied by the close. A reference turns false
    // once its object is destroyed, which is what the checks below ask.
    const engine::Ref<engine::GameObject> blueClone = blue->portalCesh[0].CeshClon;
    const engine::Ref<engine::GameObject> redClone = red->portalCesh[0].CeshClon;
    close(*blue);
    h.step(kStep);
    EXPECT_TRUE(blue->portalCesh.empty());
    EXPECT_FALSE(blueClone);
    EXPECT_EQ(red->portalCesh.size(), 1u);
    EXPECT_TRUE(redClone);
}

TEST_F(PortalPair, ViewTextureFollowsTheResolutionStepAndTheOldOneIsReleased) {
    EXPECT_EQ(blue->RenderTexture->width(), 1280);
    EXPECT_EQ(blue->RenderTexture->height(), 720);
    EXPECT_EQ(blue->Cam->targetTexture(), blue->RenderTexture);
    // Holding the old texture keeps the object itself alive after the portal drops it, so the test
    // can still ask whether its storage was released.
    const auto before = blue->RenderTexture;
    prefs->setInt(play::options::ResolutionTarget, 4);
    // Writing the preference alone changes nothing here; the event makes the portals read it. Step
    // 4 halves both sides, 1280 x 720 to 640 x 360.
    play::Settings::_Resolution.raise();
    EXPECT_EQ(blue->RenderTexture->width(), 640);
    EXPECT_EQ(blue->RenderTexture->height(), 360);
    // The surface's material has to be switched along with the portal's own field, or it would go
    // on showing the released texture.
    EXPECT_EQ(blue->Mesh->sharedMaterial()->mainTexture(), blue->RenderTexture);
    EXPECT_FALSE(before->isCreated());
}

TEST_F(PortalPair, ADestroyedPortalNoLongerHearsTheResolution) {
    engine::Runtime::current().destroy(&blue->gameObject());
    h.step(kStep);
    play::Settings::_Resolution.raise();  // would reach the freed portal (the sanitizer pass catches it)
    // The preference was not changed, so the portal that still listens keeps its size.
    EXPECT_EQ(red->RenderTexture->width(), 1280);
}

TEST_F(PortalPair, ViewCameraSeesThePlayersPoseThroughThePair) {
    openBoth();
    // A pose turned about two axes and off the portal's centre, so that a mistake in mapping
    // either the position or the rotation shows up.
    eye->transform().setPositionAndRotation({1, 1.5f, 4}, Quaternion::euler(10, 200, 0));
    h.step(kStep);
    const play::PortalPassage through(blue->transform(), red->transform());
    EXPECT_NEAR((blue->Cam->transform().position() - through.mapPoint({1, 1.5f, 4})).magnitude(), 0, kTolerance);
    EXPECT_TRUE(Quaternion::approximately(blue->Cam->transform().rotation(),
                                          through.mapRotation(Quaternion::euler(10, 200, 0)), 1e-4f));
    EXPECT_NE(blue->Cam->projectionMatrix(), eye->projectionMatrix()) << "the exit's wall is clipped away";
}

TEST_F(PortalPair, ViewCameraInTheExitsPlaneKeepsThePlainProjection) {
    openBoth();
    // Mapped through the pair this eye lies exactly in red's plane.
    eye->transform().setPositionAndRotation({0.5f, 0, 0}, Quaternion::euler(0, 180, 0));
    // Called by hand in this order, because the projection is worked out from the camera pose set
    // just before. A clip plane running through the camera itself gives no usable oblique
    // projection, so the player's plain one has to remain.
    blue->RenderCamPos();
    blue->nearClipPlane();
    EXPECT_EQ(blue->Cam->projectionMatrix(), eye->projectionMatrix());
}

}  // namespace
}  // namespace playtest
