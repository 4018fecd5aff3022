// Scene "Play" drawn by the GL backend with the carriable cube of the templates on the floor in front of the
// player: the player looks down at it, picks it up and holds it in front of the view; it dissolves and comes back
// where it stood. A laser beam crossing the room is drawn as a red line with its spark at the wall.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "PlayRoomView.h"
#include "engine/resources/Templates.h"
#include "play/carrying/CubeTransperent.h"
#include "play/carrying/Interactions.h"
#include "play/laser/Laser.h"
#include "play/player/FirstPersonControllerPlay.h"

namespace {

using engine::Vector3;

class CarryView : public playgltest::PlayRoomView {
protected:
    void furnish(level::SaveDataJSON& map, const level::PropsTable& props) override {
        level::ObjectRecord cube;
        cube.position = {0, -2, 2};
        cube.euler = {90, 0, 0};  // standing on the floor like the floor face
        map.SaveDataObject.push_back(level::writeObjectRecord(*props.findByName("Cube"), cube));
    }
    engine::Color32 at(Vector3 world) {
        const Vector3 screen = engine::Camera::main()->worldToScreenPoint(world);
        return pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    // The cube's crate colour: warm, much more red than blue.
    static bool crate(engine::Color32 c) { return c.r > c.b + 60; }
};

TEST_F(CarryView, TheCubeOnTheFloorIsPickedUpHeldInFrontAndComesBackAfterDissolving) {
    run(4.0f);
    engine::GameObject* cube = h.find("Cube");
    ASSERT_NE(cube, nullptr);
    auto* dissolving = cube->getComponent<play::CubeTransperent>();
    ASSERT_NE(dissolving, nullptr);
    const Vector3 centre = cube->transform().find("Body")->position();
    EXPECT_NEAR(centre.y, -1.5f, 0.05f) << "resting on the floor";
    EXPECT_TRUE(crate(at(centre))) << "drawn where it rests";

    // Look down at it and use it.
    auto* body = play::FirstPersonControllerPlay::firstPersonControllerNew.get();
    ASSERT_NE(body, nullptr);
    const Vector3 eye = engine::Camera::main()->transform().position();
    const float down = std::atan2(eye.y - centre.y, centre.z - eye.z) * 180.0f / 3.14159265f;
    body->m_pitch = body->m_desiredPitch = down;
    run(0.2f);
    play::Interactions* carrying = play::Interactions::interactions.get();
    ASSERT_NE(carrying, nullptr);
    carrying->InteractionsPress();
    ASSERT_EQ(carrying->GrabObject.get(), cube);
    body->m_pitch = body->m_desiredPitch = 0;
    run(1.5f);
    screenshot("carry-held");
    const engine::Transform& view = engine::Camera::main()->transform();
    const Vector3 held = cube->transform().find("Body")->position();
    EXPECT_NEAR((held - (view.position() + view.forward() * carrying->InteractionsDist)).magnitude(), 0, 0.3f);
    // Above and below its indicator band, which runs through its middle.
    EXPECT_TRUE(crate(pixel(width() / 2, height() / 2 + height() / 12))) << "the held cube in the view's centre";
    EXPECT_TRUE(crate(pixel(width() / 2, height() / 2 - height() / 12)));

    dissolving->Transperent = true;
    run(2.0f);
    EXPECT_FALSE(carrying->GrabObject) << "dropped as it dissolves";
    EXPECT_NEAR((cube->transform().position() - Vector3(0, -2, 2)).magnitude(), 0, 0.1f) << "back where it stood";
    EXPECT_TRUE(crate(at(cube->transform().find("Body")->position())));
}

TEST_F(CarryView, ALaserBeamIsDrawnAcrossTheRoomToItsSpark) {
    run(4.0f);
    // From the left wall across the room at eye height, 4 ahead, to the right wall.
    const Vector3 start(-1.9f, -0.4f, 3);
    // The emitter's beam from its template, aimed across the room and switched on as its actuator does.
    engine::GameObject* emitter = engine::resources::Templates::instantiate(
        "Finishrecources/LaserEmitter", {1.5f, 1.5f, 7}, engine::Quaternion::identity());  // out of the way, far up
    ASSERT_NE(emitter, nullptr);
    engine::Transform* laser = emitter->transform().find("Model/Laser");
    ASSERT_NE(laser, nullptr);
    EXPECT_FALSE(laser->gameObject().activeSelf()) << "dark until its actuator switches it on";
    laser->setPositionAndRotation(start, engine::Quaternion::euler(0, 90, 0));
    laser->gameObject().setActive(true);
    play::Laser& beam = *laser->gameObject().getComponent<play::Laser>();
    run(0.2f);
    screenshot("laser-beam");
    EXPECT_NEAR((beam.LR->getPosition(1) - Vector3(2, -0.4f, 3)).magnitude(), 0, 0.05f) << "ends at the wall";
    EXPECT_TRUE(beam.Spark->gameObject().activeSelf());
    // The line is about a pixel wide on the small test screen: the reddest pixel of the column through it.
    const Vector3 through = engine::Camera::main()->worldToScreenPoint({0.5f, -0.4f, 3});
    int redness = -255;
    for (int dy = -2; dy <= 2; ++dy) {
        const engine::Color32 c = pixel(static_cast<int>(through.x), static_cast<int>(through.y) + dy);
        redness = std::max(redness, c.r - std::max(c.g, c.b));
    }
    EXPECT_GT(redness, 80) << "a red line";
}

}  // namespace
