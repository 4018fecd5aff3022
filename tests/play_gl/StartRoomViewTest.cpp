// The first whole level's start, drawn by the GL backend: the player stands in the start lift, which rises, opens
// its doors and lets the player move; through the open doors the corridor's lamp is lit.

#include <gtest/gtest.h>

#include "AcceptanceLevel.h"
#include "PlayRoomView.h"
#include "engine/core/GameObject.h"
#include "play/player/FirstPersonControllerPlay.h"

namespace {

using engine::Vector3;

class StartRoomView : public playgltest::PlayRoomView {
protected:
    void furnish(level::SaveDataJSON& map, const level::PropsTable& props) override {
        map = playtest::AcceptanceLevel::map(props);
    }
    Vector3 onScreen(const char* path) {
        const engine::GameObject* object = h.find(path);
        EXPECT_TRUE(object) << path;
        return object ? engine::Camera::main()->worldToScreenPoint(object->transform().position()) : Vector3();
    }
    engine::Color32 at(Vector3 screen) { return pixel(static_cast<int>(screen.x), static_cast<int>(screen.y)); }
};

TEST_F(StartRoomView, TheStartLiftOpensOntoTheLitCorridor) {
    auto* body = play::FirstPersonControllerPlay::firstPersonControllerNew.get();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->blockingMovement) << "the player waits in the closed lift";
    run(1.9f);
    const engine::Color32 shutDoor = at(onScreen("LiftRoom/Lift/Model/Door1/Leaf"));
    EXPECT_FALSE(body->blockingMovement) << "the lift is still rising";
    run(2.1f);
    screenshot("start-room");
    EXPECT_TRUE(body->blockingMovement) << "the open doors let the player move";
    EXPECT_NEAR(body->transform().position().y, -1000.0f + 1.8f, 0.1f) << "standing in the lift";

    const Vector3 bulb = onScreen("LiftRoom/Lamp/Model/Bulb");
    ASSERT_GT(bulb.z, 0.0f) << "in front of the camera";
    ASSERT_GT(bulb.x, 0.0f);
    ASSERT_LT(bulb.x, width());
    ASSERT_GT(bulb.y, 0.0f);
    ASSERT_LT(bulb.y, height());
    const engine::Color32 lamp = at(bulb);
    EXPECT_GT(lamp.r + lamp.g, 400) << "the lamp is lit";
    EXPECT_GT(lamp.g, lamp.b + 20);

    // The doors swung out to the sides: where the left leaf stood shut the corridor shows, and the leaf is seen at
    // its open place in its own orange.
    const Vector3 leaf = onScreen("LiftRoom/Lift/Model/Door1/Leaf");
    const engine::Color32 door = at(leaf);
    EXPECT_GT(door.r, door.b + 60) << "the open leaf";
    EXPECT_GT(shutDoor.r, shutDoor.b + 30) << "the shut leaf filled the view (the vignette still half closed)";
    EXPECT_LT(leaf.x, width() / 2.0f) << "the left leaf to the left";
}

}  // namespace
