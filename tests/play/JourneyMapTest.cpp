// The map of the journey test (tests/journey/fixtures/journey-map.json), built in scene "Play" and played by
// scripted input along the route the journey takes in the window (tests/journey/JourneyRoute.h).

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "PlayedLevel.h"
#include "engine/core/Log.h"
#include "play/carrying/Interactions.h"
#include "play/level/KillSystem.h"
#include "play/level/PlayMapBuild.h"
#include "play/lifts/StartRoomDoor.h"
#include "play/portals/PortalGun.h"
#include "play/sources/LeverButton.h"
#include "tests/journey/JourneyRoute.h"

namespace playtest {
namespace {

using engine::Vector3;

// Plays a complete level through scripted mouse and keys, after checking that the loader built it
// as its record says. The route is one unbroken chain: walk to the closed exit door, place two
// portals, pick up the dropped cube, hold it through the portals over the button, let go, and
// leave by the opened door. The turns are relative to the view left by the turn before, so steps
// cannot be reordered or dropped without changing the later aims. The helpers hide the mouse
// scaling and give the view and the physics time to settle.
std::string text(Vector3 v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

class JourneyMap : public PlayedLevel {
protected:
    void SetUp() override { start(sourceText("tests/journey/fixtures/journey-map.json")); }

    // Moves the mouse by the turn's window pixels in one frame, as a person flicking it, and lets the view settle.
    // The scripted mouse moves in pixels of the game's screen, which is drawn at two thirds of the window.
    void turn(journey::Turn by) {
        // The input takes a mouse position, not a movement, so the turns add up in mouse_. Pitch
        // is negated: a positive pitch lowers the mouse's y.
        mouse_ += engine::Vector2(static_cast<float>(journey::pixels(by.yaw)),
                                  -static_cast<float>(journey::pixels(by.pitch))) *
                  journey::kScreenPixelsPerWindowPixel;
        input.moveMouse(mouse_);
        h.runFor(1.0f, kFrame);
    }
    void click(const std::string& control) {
        // The control is down for exactly one frame, then half a second passes so that its effect,
        // such as a flying shot or a lifted cube, can play out.
        input.press(control);
        h.step(kFrame);
        input.release(control);
        h.runFor(0.5f, kFrame);
    }
    Vector3 cube() {
        engine::GameObject* body = h.scene().findWithTag("Take");
        // Without a cube in the scene this gives the origin, so the position checks in the route
        // fail instead of reading a null object.
        return body ? body->transform().position() : Vector3();
    }
    static bool near(Vector3 a, Vector3 b, float within) { return Vector3::distance(a, b) < within; }

private:
    engine::Vector2 mouse_;
};

TEST_F(JourneyMap, BuildsEveryRoomAndObjectOfItsRecord) {
    play::PlayMapBuild& loader = *play::PlayMapBuild::playMapBuild;
    int white = 0, black = 0, ceilings = 0;
    for (engine::Transform* child : h.find("Level")->transform().children()) {
        // A comparison adds 1 or 0, so each child is counted under the one name it matches.
        white += child->gameObject().name() == "_wallWhite";
        black += child->gameObject().name() == "_wallBlack1";
        ceilings += child->gameObject().name() == "_floor1";
    }
    EXPECT_EQ(white, 5) << "the third room's two walls that take portals, the first room's floor and side walls";
    // Two rooms have 12 faces; less the 2 walls that take portals and the 4 joins, 6 remain.
    EXPECT_EQ(black, 6) << "the other faces of the second and third rooms but the four that join the sectors";
    EXPECT_EQ(ceilings, 1) << "the first room's ceiling";
    EXPECT_TRUE(h.find("Level/Dropper"));
    EXPECT_TRUE(h.find("Level/Button1"));
    EXPECT_TRUE(near(h.find("StartRoom")->transform().position(), {0, 0, -2}, 1e-4f)) << "on the start door's cell";
    EXPECT_TRUE(near(h.find("ExitRoom")->transform().position(), {0, 0, 10}, 1e-4f)) << "on the exit door's cell";
    // The keys are mechanism ids: 0 is the exit room and 1 the dropper, and both must lead to the
    // very objects found in the scene.
    ASSERT_EQ(loader.ObjDataSaves.size(), 2u);
    ASSERT_TRUE(loader.ObjDataSaves.at(0) && loader.ObjDataSaves.at(1));
    EXPECT_EQ(&loader.ObjDataSaves.at(0)->gameObject(), h.find("ExitRoom"));
    EXPECT_EQ(&loader.ObjDataSaves.at(1)->gameObject(), h.find("Level/Dropper"));
    EXPECT_EQ(loader.LevelKillMin, Vector3(-10, -10, -10));
    // The last room's origin at z 8 plus a margin of ten gives 18.
    EXPECT_EQ(loader.LevelKillMax, Vector3(10, 10, 18));
    for (const auto& message : h.logs()) EXPECT_NE(message.kind, engine::LogKind::Error) << message.text;
}

TEST_F(JourneyMap, TheRouteCarriesTheCubeThroughThePortalsOntoTheButtonAndLeavesByTheExitLift) {
    input.press("w");
    ASSERT_TRUE(until([&] { return at().z > 9.0f; }, 10.0f))
        << "walked from the start lift to the exit door; " << where();
    // The key stays down for 2 s more, pressing the player against the door, so the resting place
    // at z 9.55 comes from the door and not from where the walk was cut off.
    h.runFor(2.0f, kFrame);
    input.release("w");
    h.runFor(1.0f, kFrame);
    EXPECT_TRUE(near(at(), {0, -0.18f, 9.55f}, 0.05f)) << "the closed exit door stops the player; " << where();
    EXPECT_FALSE(play::KillSystem::_KillSystem->KillTarget);

    // The player looks along +Z, so the right wall is at x 1.972 and receives portal 1 from the
    // right button; the left wall at x -1.972 receives portal 0 from the left button.
    turn(journey::kToRightWall);
    click("mouse right");
    turn(journey::kToLeftWall);
    click("mouse left");
    for (int id : {0, 1}) {
        play::Portal& portal = *play::PortalGun::PortalS[id];
        EXPECT_TRUE(portal.gameObject().activeInHierarchy()) << "portal " << id;
        const Vector3 wall = id == 0 ? Vector3(-1.972f, -0.18f, 8) : Vector3(1.972f, -0.18f, 8);
        EXPECT_TRUE(near(portal.transform().position(), wall, 0.05f))
            << "portal " << id << " in the middle of its wall, at " << text(portal.transform().position());
    }

    const Vector3 dropped = cube();
    EXPECT_TRUE(near(dropped, {-1, -1.59f, 8}, 0.1f)) << "the dropper's cube lies below it: " << text(dropped);
    turn(journey::kToCube);
    click("e");
    ASSERT_TRUE(play::Interactions::interactions->GrabObject) << "the cube is picked up";
    auto& button = in<play::LeverButton>("Level/Button1");
    auto& exit = in<play::StartRoomDoor>("ExitRoom");
    turn(journey::kIntoBluePortal);
    // The player stands near x 0 and looks into the portal on the left wall, so a cube at x above
    // 1 can only have come out on the right.
    EXPECT_GT(cube().x, 1.0f) << "held through the blue portal, out of the red one: " << text(cube());
    EXPECT_FALSE(button.AktivButton);
    // The same key that picked the cube up lets it go, and the button is pressed by the cube's
    // fall rather than by the player.
    click("e");
    ASSERT_TRUE(until([&] { return button.AktivButton; }, 2.0f))
        << "the cube falls onto the button at " << text(cube());
    EXPECT_TRUE(until([&] { return exit.Boon1->localPosition() == exit.EndPosBoon1; }, 3.0f))
        << "the exit door opens for the player standing at it";

    turn(journey::kToExitDoor);
    input.press("w");
    // The end of the level shows as a change of the active scene, which is why the name is polled
    // instead of the player's position.
    EXPECT_TRUE(until([&] { return h.runtime().activeScene().name() == "Building"; }, 15.0f))
        << "the exit lift finishes the test play, back in the editor; " << where();
}

}  // namespace
}  // namespace playtest
