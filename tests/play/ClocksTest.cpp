// The two play clocks of scene "Play": every period that fell due fires, and no other scene runs them.

#include "HubFixture.h"

namespace playtest {
namespace {

using Clocks = HubFixture;

// Sixty frames make one second. A period of 0.016 s fits 62.5 times, so where the last tick falls
// depends on rounding and both neighbours are accepted.
TEST_F(Clocks, InPlayTheyTickSixtyTwoAndTenTimesInASecondOfFrames) {
    start("Play");
    EventJournal journal;
    h.steps(60, 1.0f / 60.0f);
    int play = journal.count("_TimerMiliSecond");
    EXPECT_TRUE(play == 62 || play == 63) << play;
    EXPECT_EQ(journal.count("_TactRate"), 10);
}

TEST_F(Clocks, ALongFrameFiresEveryPeriodThatFellDue) {
    start("Play");
    EventJournal journal;
    // One single frame: 0.55 / 0.016 is 34.4 and 0.55 / 0.1 is 5.5, and only whole periods fire.
    h.step(0.55f);
    EXPECT_EQ(journal.count("_TimerMiliSecond"), 34);
    EXPECT_EQ(journal.count("_TactRate"), 5);
}

TEST_F(Clocks, TheyFollowScaledGameTime) {
    start("Play");
    EventJournal journal;
    h.runtime().clock().setTimeScale(0);
    h.steps(30);
    // Covers every event the journal listens to, not just the two clocks.
    EXPECT_TRUE(journal.raised.empty());
}

TEST_F(Clocks, NoOtherSceneRunsThem) {
    for (const char* scene : {"Menu", "Building"}) {
        SCOPED_TRACE(scene);
        start(scene);
        // Created after the start, so events raised while the scene loads are not counted.
        EventJournal journal;
        h.runFor(2.0f);
        EXPECT_EQ(journal.count("_TimerMiliSecond"), 0);
        EXPECT_EQ(journal.count("_TactRate"), 0);
    }
}

TEST_F(Clocks, TheyStopWithTheirScene) {
    start("Play");
    load("Menu");
    EventJournal journal;
    h.runFor(1.0f);
    EXPECT_EQ(journal.count("_TimerMiliSecond"), 0);
    EXPECT_EQ(journal.count("_TactRate"), 0);
}

}  // namespace
}  // namespace playtest
