// The lift: it rises when the level is built, opens its doors when it is up (which frees the player), and closes,
// sinks and fades when the player steps in.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "play/atmosphere/MobilePostProcessing.h"
#include "play/atmosphere/PostEffectEdit.h"
#include "play/level/PlayMapBuild.h"
#include "play/lifts/LiftController.h"

namespace playtest {
namespace {

using engine::Quaternion;
using engine::Vector3;

// A lift with its platform, two doors and motor, driven by simulated seconds. With SpeedPlatform 2
// the platform's trip takes two seconds, and with SpeedDoor 1 the doors take one, so a full
// opening or closing lasts three.
class LiftControllerTest : public ::testing::Test {
protected:
    PlayerWorld w{true, {0, 1.9f, 0}};
    play::LiftController* lift = nullptr;
    const Quaternion shut = Quaternion::identity();
    const Quaternion open1 = Quaternion::euler(0, 100, 0);
    const Quaternion open2 = Quaternion::euler(0, -100, 0);

    void SetUp() override {
        engine::GameObject& object = w.h.createObject("Lift");
        // Inactive while it is put together, so the lift becomes active with its platform, doors
        // and motor already assigned.
        object.setActive(false);
        object.transform().setPosition({0, 0, 20});
        // The trigger spans z 19 to 21 around the lift; the tests below call onTriggerEnter
        // themselves instead of walking a body in.
        object.addComponent<engine::BoxCollider>(Vector3(2, 3, 2)).setTrigger(true);
        lift = &object.addComponent<play::LiftController>();
        lift->SpeedPlatform = 2;
        lift->SpeedDoor = 1;
        lift->LiftPlatform = &w.h.createObject("Platform", &object.transform()).transform();
        lift->LiftPlatformStartPos = {0, -4, 0};
        lift->LiftPlatformEndPos = {0, 0, 0};
        lift->LiftPlatform->setLocalPosition(lift->LiftPlatformStartPos);
        lift->LiftDoor1 = &w.h.createObject("Door1", &object.transform()).transform();
        lift->LiftDoor2 = &w.h.createObject("Door2", &object.transform()).transform();
        lift->LiftDoor1StartPos = lift->LiftDoor2StartPos = shut;
        lift->LiftDoor1EndPos = open1;
        lift->LiftDoor2EndPos = open2;
        lift->LiftMoweAudio = &w.h.createObject("Motor", &object.transform()).addComponent<engine::AudioSource>();
        lift->LiftMoweAudio->setClip(
            std::make_shared<engine::AudioClip>("Motor", 1, 8000, std::vector<float>(8000, 0.1f)));
        // The clip lasts one second (8000 samples at 8000 a second). Without the loop it would run
        // out during the two-second trip, and isPlaying() would be false at 1.9 s.
        lift->LiftMoweAudio->setLoop(true);
        object.setActive(true);
    }
    // True when both doors match, so a false result means that at least one door is elsewhere.
    bool doorsAt(Quaternion door1, Quaternion door2) const {
        return Quaternion::approximately(lift->LiftDoor1->localRotation(), door1, 1e-4f) &&
               Quaternion::approximately(lift->LiftDoor2->localRotation(), door2, 1e-4f);
    }
};

TEST_F(LiftControllerTest, PlatformTwoSecondsAndDoorsOneSecondOpenAtTwoAndAreFullyOpenAtThree) {
    // The name reads the other way round: blockingMovement is false while the player is held and
    // true once it may move.
    EXPECT_FALSE(w.body.blockingMovement);
    play::PlayMapBuild::eventSignature.raise();
    // Just short of the two-second trip, so the doors must not have started.
    w.seconds(1.9f);
    EXPECT_TRUE(doorsAt(shut, shut));
    EXPECT_FALSE(w.body.blockingMovement) << "the player waits for the doors";
    EXPECT_TRUE(lift->LiftMoweAudio->isPlaying());
    // Now at 2.1 s: the platform has arrived and the doors are 0.1 s into their turn, neither shut
    // nor fully open.
    w.seconds(0.2f);
    EXPECT_EQ(lift->LiftPlatform->localPosition(), lift->LiftPlatformEndPos);
    EXPECT_TRUE(w.body.blockingMovement);
    EXPECT_FALSE(lift->LiftMoweAudio->isPlaying()) << "paused while the lift stands";
    EXPECT_FALSE(doorsAt(shut, shut));
    EXPECT_FALSE(doorsAt(open1, open2));
    w.seconds(1.0f);
    EXPECT_TRUE(doorsAt(open1, open2));
}

TEST_F(LiftControllerTest, ThePlayerSteppingInClosesAndSinksItAndFadesTheView) {
    engine::GameObject& camera = w.h.createObject("Camera");
    auto& effect = camera.addComponent<play::MobilePostProcessing>();
    auto& effects = camera.addComponent<play::PostEffectEdit>();
    // The effect is assigned before StartVenetca() is called on the component that drives it.
    effects.PostProcessing = &effect;
    effects.StartVenetca();
    play::PlayMapBuild::eventSignature.raise();
    // Past the three seconds of opening, so closing starts from fully open doors.
    w.seconds(3.1f);
    lift->onTriggerEnter(*w.player.getComponent<engine::Collider>());
    EXPECT_TRUE(lift->LiftMoweAudio->isPlaying());
    w.seconds(1.0f);
    EXPECT_TRUE(doorsAt(shut, shut));
    // Three seconds after the entry: one for the doors, then two for the platform to sink.
    w.seconds(2.0f);
    EXPECT_EQ(lift->LiftPlatform->localPosition(), lift->LiftPlatformStartPos);
    EXPECT_NEAR(effect.VignetteSoftness, 0.98f, 1e-4f);
    // The fade outlasts the lift: softness has reached its end value here while the amount is
    // still rising, and reaches 1 in the further 3.1 s.
    EXPECT_LT(effect.VignetteAmount, 1.0f);
    w.seconds(3.1f);
    EXPECT_NEAR(effect.VignetteAmount, 1.0f, 1e-4f);
}

TEST_F(LiftControllerTest, OthersSteppingInChangeNothing) {
    play::PlayMapBuild::eventSignature.raise();
    w.seconds(3.1f);
    engine::GameObject& cube = w.h.createObject("Cube");
    lift->onTriggerEnter(cube.addComponent<engine::BoxCollider>());
    // Longer than the one second the doors need, so a closing started by the cube would be plain
    // to see.
    w.seconds(1.1f);
    EXPECT_TRUE(doorsAt(open1, open2));
}

}  // namespace
}  // namespace playtest
