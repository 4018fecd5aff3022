// Signal sources: presses and releases, the time-outs on the play clock, laser beams, presence and the volume fit.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/testing/Harness.h"
#include "play/settings/Settings.h"
#include "play/sources/LaserResiverController.h"
#include "play/sources/LeverButton.h"
#include "play/sources/TimeOut.h"
#include "play/sources/TriggerActivController.h"

namespace {

using level::Output;

// Calls the sources' trigger and switch methods directly and checks the output node they drive, so
// no physics is involved. Time passes for a countdown when a test raises the play clock event by
// hand, which is why durations here are counted in ticks. The node's events are recorded in
// `published` with the value at that moment, so a test can tell a state that merely held from one
// that was raised again. A typical test builds a source with a stored time-out text, presses and
// releases it, raises ticks, and compares both the node and the recorded list.
class SignalSourcesTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    std::vector<bool> published;  // the node's value at each event

    // The node and the stored time-out text are on the object before the source is added, so both
    // are there from the moment the source exists. The source reaches the same node through its
    // Imput.
    template <class Source>
    Source& source(const std::string& timeOut) {
        engine::GameObject& object = h.createObject("Source");
        Output& node = object.addComponent<Output>();
        object.addComponent<level::ObjDataSave>().TimeDeaktiv = timeOut;
        // Runs once for an event, even when the value did not change, so a repeated true shows up
        // as {true, true}.
        node._OutputEvent.subscribe([this, &node] { published.push_back(node.boolOutput); });
        return object.addComponent<Source>();
    }

    // Bodies press by object name: "Cube" and "Sphere" are accepted, and another name such as
    // "Radio" is ignored.
    play::LeverButton& button(const std::string& timeOut) {
        auto& b = source<play::LeverButton>(timeOut);
        b.tegsColision = {"Cube", "Sphere"};
        return b;
    }

    engine::Collider& body(const std::string& name) {
        auto& collider = h.createObject(name).addComponent<engine::BoxCollider>();
        return collider;
    }

    // Ticks of the play clock until the node switches off; -1 when it did not within the limit.
    int ticksUntilOff(const Output& node, int limit = 1000) {
        // The check follows the raise, so a node that goes off on the first tick gives 1, and so
        // does a node that was off before the call. Assert that it is on first if that matters.
        for (int i = 1; i <= limit; ++i) {
            play::Settings::_TimerMiliSecond.raise();
            if (!node.boolOutput) return i;
        }
        return -1;
    }
    static void ticks(int n) {
        for (int i = 0; i < n; ++i) play::Settings::_TimerMiliSecond.raise();
    }
};

// With "0" the node goes off inside onTriggerExit itself; no tick is raised in this test.
TEST_F(SignalSourcesTest, FloorButtonWithZeroSwitchesOffAtRelease) {
    auto& b = button("0");
    engine::Collider& cube = body("Cube");
    b.onTriggerEnter(cube);
    EXPECT_TRUE(b.Imput->boolOutput);
    EXPECT_TRUE(b.AktivButton);
    b.onTriggerExit(cube);
    EXPECT_FALSE(b.Imput->boolOutput);
    EXPECT_EQ(published, (std::vector<bool>{true, false}));
}

TEST_F(SignalSourcesTest, TwoSecondTimeOutEndsAbout126TicksAfterRelease) {
    auto& b = button("2");
    engine::Collider& cube = body("Cube");
    b.onTriggerEnter(cube);
    b.onTriggerExit(cube);
    EXPECT_TRUE(b.Imput->boolOutput);
    EXPECT_TRUE(b.TimerAktiv);
    const int ticksTaken = ticksUntilOff(*b.Imput);
    // 126 ticks for 2 s is about 63 ticks a second; the tolerance leaves one tick either way.
    EXPECT_NEAR(ticksTaken, 126, 1);
    EXPECT_FALSE(b.TimerAktiv);
    EXPECT_FALSE(b.AktivButton);
    EXPECT_EQ(published, (std::vector<bool>{true, false}));
}

TEST_F(SignalSourcesTest, TickSoundCountsSixtyTicks) {
    auto& b = button("2");
    b.Aktiv();
    b.DeAktiv();
    ticks(60);
    EXPECT_EQ(b.ShetTik, 60);
    ticks(1);  // tick 61 sounds and starts counting again
    EXPECT_EQ(b.ShetTik, 1);
    // From 1, fifty-nine ticks bring the counter to 60 and the sixtieth starts it at 1 again. That
    // makes 121 ticks since the release, still inside the roughly 126 of the countdown; a shorter
    // time-out would end before the second sound.
    ticks(60);
    EXPECT_EQ(b.ShetTik, 1);
}

TEST_F(SignalSourcesTest, ObjectReturningDuringTheCountdownStopsItWithoutAnEvent) {
    auto& b = button("2");
    engine::Collider& cube = body("Cube");
    b.onTriggerEnter(cube);
    b.onTriggerExit(cube);
    ticks(50);
    b.onTriggerEnter(cube);
    EXPECT_FALSE(b.TimerAktiv);
    // 500 ticks are far more than the 126 of a full countdown, so one that was still running would
    // have switched the node off by now.
    ticks(500);
    EXPECT_TRUE(b.Imput->boolOutput);
    EXPECT_EQ(published, (std::vector<bool>{true}));
}

TEST_F(SignalSourcesTest, ButtonStaysOnUntilTheLastObjectLeaves) {
    auto& b = button("0");
    engine::Collider& cube = body("Cube");
    engine::Collider& sphere = body("Sphere");
    engine::Collider& other = body("Radio");
    b.onTriggerEnter(other);
    EXPECT_FALSE(b.Imput->boolOutput) << "names outside tegsColision do not press";
    b.onTriggerEnter(cube);
    b.onTriggerEnter(sphere);
    // The cube enters a second time and must not be stored twice. With a duplicate entry, one exit
    // would leave the cube listed and the button could stay on after both bodies left.
    b.onTriggerEnter(cube);
    EXPECT_EQ(b.Colliders.size(), 2u);
    b.onTriggerExit(cube);
    EXPECT_TRUE(b.Imput->boolOutput);
    b.onTriggerExit(sphere);
    EXPECT_FALSE(b.Imput->boolOutput);
    EXPECT_EQ(published, (std::vector<bool>{true, false}));
}

TEST_F(SignalSourcesTest, InfinityNeverSwitchesOff) {
    auto& b = button("∞");
    engine::Collider& cube = body("Cube");
    b.onTriggerEnter(cube);
    b.onTriggerExit(cube);
    // 5000 ticks are about 79 s of play clock. TimerAktiv staying false shows that no countdown
    // was started, rather than a very long one.
    EXPECT_EQ(ticksUntilOff(*b.Imput, 5000), -1);
    EXPECT_FALSE(b.TimerAktiv);
}

TEST_F(SignalSourcesTest, LeverWithZeroToggles) {
    auto& lever = button("0");
    // The player's interaction: Aktiv when off, DeAktiv when on.
    for (bool expected : {true, false, true}) {
        if (lever.AktivButton)
            lever.DeAktiv();
        else
            lever.Aktiv();
        EXPECT_EQ(lever.Imput->boolOutput, expected);
    }
}

TEST_F(SignalSourcesTest, PostButtonRestartsItsCountdown) {
    auto& post = button("1.5");
    post.Aktiv();
    post.DeAktiv();
    EXPECT_FLOAT_EQ(post.TimeChet, 1.5f);
    // 40 ticks take about 0.63 s off, leaving roughly 0.87 of the 1.5 s. The second release has to
    // set the full 1.5 again instead of going on from there.
    ticks(40);
    EXPECT_LT(post.TimeChet, 1.0f);
    post.Aktiv();
    post.DeAktiv();
    EXPECT_FLOAT_EQ(post.TimeChet, 1.5f);
    EXPECT_TRUE(post.Imput->boolOutput);
}

// No value means that the source stays on for good, while unreadable text counts as 0 and is
// logged. "0" and "abc" give the same seconds, so the warning is what tells them apart.
TEST_F(SignalSourcesTest, TimeOutTextsAreRead) {
    struct Case {
        const char* text;
        std::optional<float> seconds;
        bool warns;
    };
    const Case cases[] = {{"0", 0.0f, false}, {"2", 2.0f, false},  {"1.5", 1.5f, false}, {"∞", std::nullopt, false},
                          {"", 0.0f, true},   {"1,5", 0.0f, true}, {"abc", 0.0f, true}};
    for (const Case& c : cases) {
        // Without this, a warning from one row would still be found while checking the next.
        h.clearLogs();
        EXPECT_EQ(play::readTimeOut(c.text), c.seconds) << c.text;
        EXPECT_EQ(h.logged(engine::LogKind::Warning, "time-out"), c.warns) << c.text;
    }
}

TEST_F(SignalSourcesTest, BadTimeOutSwitchesOffAtRelease) {
    auto& b = button("two");
    b.Aktiv();
    b.DeAktiv();
    EXPECT_FALSE(b.Imput->boolOutput);
}

TEST_F(SignalSourcesTest, LaserReceiverBridgesAShortGap) {
    auto& receiver = source<play::LaserResiverController>("1");
    engine::GameObject& laser = h.createObject("Laser");
    auto& beam = laser.addComponent<engine::BoxCollider>();
    receiver.Lasers.push_back(&beam);
    // The list is edited first and this call then makes the receiver act on it; the test keeps
    // that order throughout.
    receiver.ADDRemoveLaser();
    EXPECT_TRUE(receiver.Imput->boolOutput);
    receiver.Lasers.clear();
    receiver.ADDRemoveLaser();
    EXPECT_TRUE(receiver.AktivButton) << "marked on while counting down";
    ticks(31);  // about 0.5 s
    receiver.Lasers.push_back(&beam);
    receiver.ADDRemoveLaser();
    EXPECT_FALSE(receiver.TimerAktiv);
    ticks(200);
    EXPECT_TRUE(receiver.Imput->boolOutput);
    receiver.Lasers.clear();
    receiver.ADDRemoveLaser();
    // The new gap gets its full second of about 64 ticks, not the 33 or so left over from the
    // interrupted countdown.
    EXPECT_NEAR(ticksUntilOff(*receiver.Imput), 64, 1);
    EXPECT_EQ(published, (std::vector<bool>{true, false}));
}

TEST_F(SignalSourcesTest, PresenceCountsOnlyThePlayer) {
    auto& presence = source<play::TriggerActivController>("0");
    engine::Collider& cube = body("Cube");
    engine::Collider& player = body("Player");
    presence.onTriggerEnter(cube);
    EXPECT_TRUE(published.empty());
    presence.onTriggerEnter(player);
    presence.onTriggerEnter(player);
    EXPECT_EQ(published, (std::vector<bool>{true, true})) << "every entry raises";
    presence.onTriggerExit(cube);
    EXPECT_TRUE(presence.Imput->boolOutput);
    // One exit ends the presence although the player entered twice, so entries are not counted
    // against exits.
    presence.onTriggerExit(player);
    EXPECT_EQ(published, (std::vector<bool>{true, true, false}));
}

TEST_F(SignalSourcesTest, PresenceReturningDuringTheCountdownRaisesTrueAgain) {
    auto& presence = source<play::TriggerActivController>("1");
    engine::Collider& player = body("Player");
    presence.onTriggerEnter(player);
    presence.onTriggerExit(player);
    ticks(10);
    presence.onTriggerEnter(player);
    EXPECT_FALSE(presence.TimerAktiv);
    ticks(200);
    // Unlike the button, which stays silent when a body returns during its countdown, presence
    // raises true a second time. A listener has to cope with a repeated true.
    EXPECT_EQ(published, (std::vector<bool>{true, true}));
}

TEST_F(SignalSourcesTest, DestroyedSourceLeavesThePlayClock) {
    // The clock is shared by the whole program, so the test compares against the count found here
    // instead of assuming an empty list.
    const std::size_t before = play::Settings::_TimerMiliSecond.size();
    auto& b = button("2");
    EXPECT_EQ(play::Settings::_TimerMiliSecond.size(), before + 1);
    h.runtime().destroy(&b.gameObject());
    // The count is read after a step, so that the destruction has been carried out. A subscription
    // left behind would let the next tick call into a destroyed component.
    h.step();
    EXPECT_EQ(play::Settings::_TimerMiliSecond.size(), before);
}

}  // namespace
