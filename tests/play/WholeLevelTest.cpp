// The first whole level, built from its map record in scene "Play" of the game's content and played by scripted
// input: the start lift brings the player in and opens, the presence trigger opens the door through the gate, the
// dropper drops its cube onto the floor button, which powers the laser emitter whose beam reaches the receiver that
// extends the stairs, and the exit lift finishes the map.

#include <gtest/gtest.h>

#include "AcceptanceLevel.h"
#include "PlayedLevel.h"
#include "engine/json/Record.h"
#include "level/props/PropsInfo.h"
#include "play/level/KillSystem.h"
#include "play/level/PlayMapBuild.h"
#include "play/mechanisms/DoorController.h"
#include "play/mechanisms/LaserTransmitterController.h"
#include "play/mechanisms/LestnisaControl.h"
#include "play/sources/LeverButton.h"

namespace playtest {
namespace {

class WholeLevel : public PlayedLevel {
protected:
    void SetUp() override { start(engine::json::write(AcceptanceLevel::map(level::loadPropsInfo()))); }
};

TEST_F(WholeLevel, FromTheStartLiftThroughEveryMechanismIntoTheExitLift) {
    ASSERT_TRUE(play::PlayMapBuild::playMapBuild);
    ASSERT_TRUE(play::KillSystem::_KillSystem);
    const engine::Vector3 start = at();
    input.press("w");
    h.runFor(1.5f, kFrame);
    EXPECT_FALSE(player().blockingMovement);
    EXPECT_LT(engine::Vector3::distance(at(), start), 0.1f) << "held in the closed lift";

    ASSERT_TRUE(until([&] { return player().blockingMovement; }, 2.0f)) << "the lift opened";
    // Out of the lift and through the passage: the player stands at the map's start door, death check on.
    ASSERT_TRUE(until([&] { return at().y > -100.0f; }, 5.0f)) << where();
    EXPECT_FALSE(play::KillSystem::_KillSystem->startRoom);
    EXPECT_LT(at().z, -2.0f) << "behind the start door";

    auto& door = in<play::DoorController>("Level/Door");
    ASSERT_TRUE(until([&] { return door.Boon1->localPosition() == door.EndPosBoon1; }, 5.0f))
        << "the presence trigger opened the door through the gate; " << where();

    auto& button = in<play::LeverButton>("Level/Button1");
    EXPECT_TRUE(button.AktivButton) << "the dropped cube lies on the floor button";
    auto& emitter = in<play::LaserTransmitterController>("Level/LaserEmitter");
    EXPECT_TRUE(emitter.Laser->activeSelf()) << "the button powers the laser emitter";
    auto& stairs = in<play::LestnisaControl>("Level/Stairs");
    EXPECT_TRUE(until([&] { return stairs.SliderFloat == 1.0f; }, 3.0f)) << "the beam reached the receiver";

    // Through the exit door and the passage into the exit lift, which finishes the map 5 s later.
    ASSERT_TRUE(until([&] { return at().y < -100.0f; }, 10.0f)) << where();
    EXPECT_TRUE(play::KillSystem::_KillSystem->startRoom);
    EXPECT_TRUE(until([&] { return h.runtime().activeScene().name() == "Building"; }, 12.0f))
        << "the finish returns the test play to the editor; " << where();
}

}  // namespace
}  // namespace playtest
