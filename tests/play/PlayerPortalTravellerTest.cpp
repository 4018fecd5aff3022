// The real player body walking into a linked pair: it passes the wall around the opening and comes out of the
// partner facing away from it, still walking.

#include <gtest/gtest.h>

#include "PlayerWorld.h"
#include "PortalBuilder.h"
#include "engine/physics/CapsuleCollider.h"
#include "play/portals/PlayerPortalTraveller.h"

namespace playtest {
namespace {

using engine::Quaternion;
using engine::Vector3;

TEST(PlayerPortalTraveller, WalkingIntoAWallPortalComesOutOfThePartner) {
    PlayerWorld world;
    world.player.addComponent<engine::CapsuleCollider>(0.35f, 2.0f, Vector3(0, -0.8f, 0));
    world.player.addComponent<play::PlayerPortalTraveller>();
    world.box("Wall", {0, 2, 3.1f}, {6, 4, 0.2f}, "SectorChildWhite");
    world.box("Far wall", {20.1f, 2, 0}, {0.2f, 4, 6}, "SectorChildWhite");
    play::Portal& blue =
        buildPortal(world.h, 0, {0, 1, 2.982f}, Quaternion::euler(0, 180, 0), portalMaterial(engine::Color::white()));
    play::Portal& red =
        buildPortal(world.h, 1, {19.982f, 1, 0}, Quaternion::euler(0, 270, 0), portalMaterial(engine::Color::white()));
    blue.gameObject().setActive(true);
    red.gameObject().setActive(true);
    world.steps(2);
    ASSERT_TRUE(blue.linked());

    world.seconds(1.0f);  // settled on the floor
    world.body.blockingMovement = true;
    world.input.press("w");
    world.seconds(2.0f);
    EXPECT_GT(world.position().x, 5.0f) << "came out of the red portal, far from the blue one";
    EXPECT_LT(world.position().x, 19.9f) << "in front of it";
    EXPECT_NEAR(world.position().z, 0, 0.3f);
    EXPECT_LT(world.body.m_finalMoveVector.x, 0) << "walking on, away from the exit";
    EXPECT_LT(world.body.transform().forward().x, -0.9f) << "facing out of the exit";
}

}  // namespace
}  // namespace playtest
