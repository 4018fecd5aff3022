// Scene "Play" from the game's content, drawn by the GL backend: the player stands in a built room of two sectors
// and sees its floor, walls and ceiling from eye height, the gun in the lower right, the opening vignette and the
// death fade.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayRoomView.h"
#include "play/level/KillSystem.h"
#include "play/player/FirstPersonControllerPlay.h"

namespace {

using engine::Vector3;
using PlayerView = playgltest::PlayRoomView;

TEST_F(PlayerView, ThePlayerSeesTheRoomFromEyeHeightAsTheVignetteOpens) {
    auto* body = play::FirstPersonControllerPlay::firstPersonControllerNew.get();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->blockingMovement) << "the start point let the player move";
    const int opening = meanBrightness();

    run(4.0f);
    screenshot("player-view");
    ASSERT_TRUE(body->Motor->isStableOnGround());
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->transform().position().y - -2.0f, 1.8f, 0.05f) << "eye height above the floor";
    EXPECT_GT(meanBrightness(), opening + 60) << "the picture opened from dark";

    const int wall = brightness(pixel(width() / 2, height() / 2));     // the far white wall, 7 ahead
    const int floor = brightness(pixel(width() / 4, 4));               // the floor below the view
    const int ceiling = brightness(pixel(width() / 2, height() - 4));  // the black ceiling
    const Vector3 gunAt = camera->worldToScreenPoint(camera->transform().find("GunHolder/GunModel/Body")->position());
    const int gun = brightness(pixel(static_cast<int>(gunAt.x), static_cast<int>(gunAt.y)));
    EXPECT_GT(wall, floor + 60);
    EXPECT_GT(floor, ceiling + 20);
    EXPECT_GT(gun, floor + 60) << "the gun in the lower right";
    EXPECT_GT(gunAt.x, width() / 2.0f);
    EXPECT_LT(gunAt.y, height() / 2.0f);
    // The room, not the empty background, fills the picture.
    for (const int p : {wall, floor, ceiling, gun}) EXPECT_GT(p, 3 * 14);
}

TEST_F(PlayerView, DeathClosesTheVignette) {
    run(4.0f);
    const auto corners = [this] {
        return std::vector<int>{brightness(pixel(1, 1)), brightness(pixel(width() - 2, 1)),
                                brightness(pixel(1, height() - 2)), brightness(pixel(width() - 2, height() - 2))};
    };
    const std::vector<int> alive = corners();
    for (const int p : alive) EXPECT_GT(p, 300) << "alive, the room reaches the corners";
    ASSERT_TRUE(play::KillSystem::_KillSystem);
    play::KillSystem::_KillSystem->KillWater = true;
    run(4.0f);
    screenshot("player-dead");
    const std::vector<int> dead = corners();
    for (std::size_t i = 0; i < dead.size(); ++i)
        EXPECT_LT(dead[i], alive[i] / 5) << "the vignette closed over corner " << i;
}

}  // namespace
