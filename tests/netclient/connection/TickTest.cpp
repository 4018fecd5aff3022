/*
 * Checks how one engine tick drives a connection and how the Config values it reads behave. A tick
 * first pumps queued network data, then runs at most one network frame once the gathered time
 * exceeds frameTime, and finally raises the engine update. Entering a room sets the frame rate,
 * which also changes the interpolation factor. The Config cases need no connection.
 */
#include "tests/netclient/connection/ConnectionFixture.h"

namespace netclient::testing {
namespace {

using Tick = ConnectionFixture;

TEST(ConfigValues, DefaultsAndTheFrameRateSetter) {
    Config config;
    EXPECT_EQ(config.FrameRate(), 15);
    EXPECT_FLOAT_EQ(config.frameTime, 0.1f);
    EXPECT_TRUE(config.AutoSyncInstance);
    EXPECT_EQ(config.SmoothingInstantiate, 20);
    // The setter derives frameTime as 1 / rate, so 25 gives 0.04.
    config.SetFrameRate(25);
    EXPECT_FLOAT_EQ(config.frameTime, 0.04f);
}

TEST_F(Tick, ARoomThatAdvertisesNoFrameRateRunsNoNetworkFrame) {
    OrvaneConnection& made = accepted();
    int frames = 0;
    made.Events.OnFrameUpdate.Subscribe([&] { ++frames; });
    // Neither value is rejected: the getter returns it unchanged, and even 500 s of ticks produce
    // no frame.
    for (int rate : {0, -3}) {
        SCOPED_TRACE(rate);
        config.SetFrameRate(rate);
        EXPECT_EQ(config.FrameRate(), rate);
        for (int i = 0; i < 50; ++i) made.EngineCalls.Tick(10.0f);
        EXPECT_EQ(frames, 0);
    }
    enterInstance(4, 0, 0);
    made.EngineCalls.Tick(1.0f);
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(network->sent.empty());
    // Frames run again once a room advertises a rate.
    enterInstance(4, 0, 10);
    // Rate 10 means 0.1 s between frames, which 0.11 just exceeds.
    made.EngineCalls.Tick(0.11f);
    EXPECT_GT(frames, 0);
}

TEST(ConfigValues, SendRateCeiling) {
    struct Case {
        int set;
        int read;
    };
    // Values above 65535 are capped, while zero and negatives read as the full ceiling, not as a
    // rate of nothing.
    const Case cases[] = {{1000, 1000}, {65535, 65535}, {70000, 65535}, {0, 65535}, {-5, 65535}};
    for (const Case& c : cases) {
        Config config;
        config.SetMaxRateSendBytesInSecond(c.set);
        EXPECT_EQ(config.MaxRateSendBytesInSecond(), c.read) << c.set;
        EXPECT_EQ(config.MaxRateSendBytesInSecond(), c.read) << "read twice, " << c.set;
    }
}

TEST_F(Tick, RunsThePumpThenTheFrameThenTheEngineUpdate) {
    config.frameTime = 0.2f;
    OrvaneConnection& made = accepted();
    std::vector<std::string> order;
    made.EngineCalls.onUpdate.Subscribe([&](float) { order.push_back("update handler"); });
    made.Events.OnOrvaneIncommingMessage.Subscribe(
        [&](std::uint8_t, const std::optional<Bytes>&) { order.push_back("message"); });
    made.Events.OnFrameUpdate.Subscribe([&] { order.push_back("frame"); });
    made.Events.OnEngineUpdate.Subscribe([&](float dt) { order.push_back("engine " + std::to_string(dt)); });
    // A header alone: internal code 0, external code 1 and a two-byte length of zero.
    network->queueData(hex("00 01 00 00"));
    made.EngineCalls.Tick(0.3f);
    EXPECT_EQ(order, (std::vector<std::string>{"message", "update handler", "frame", "engine 0.300000"}));
    // The timer restarts from zero, so the 0.1 s beyond frameTime is not carried over.
    EXPECT_EQ(made.EngineCalls.frameTimer, 0.0f);
}

TEST_F(Tick, NetworkFramesRunOnceMoreThanTheFrameTimeHasGathered) {
    int frames = 0;
    connection().Events.OnFrameUpdate.Subscribe([&] { ++frames; });
    // Defaults: 0.1 s between frames although FrameRate reads 15; exactly 0.1 is not more than 0.1.
    connection().EngineCalls.Tick(0.05f);
    connection().EngineCalls.Tick(0.05f);
    EXPECT_EQ(frames, 0);
    connection().EngineCalls.Tick(0.05f);
    EXPECT_EQ(frames, 1);
    // A long frame runs one network frame only; the excess is dropped.
    connection().EngineCalls.Tick(1.0f);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(connection().EngineCalls.frameTimer, 0.0f);
}

TEST_F(Tick, InterpolationFactorOutsideAndInsideAnInstance) {
    OrvaneConnection& made = accepted();
    made.EngineCalls.Tick(0.02f);
    // Outside a room the factor stays 0.1 whatever the tick length.
    EXPECT_FLOAT_EQ(made.Api.lerpDelta, 0.1f);
    made.EngineCalls.Tick(0.05f);
    EXPECT_FLOAT_EQ(made.Api.lerpDelta, 0.1f);
    EXPECT_FLOAT_EQ(made.Api.EngineDelta, 0.05f);

    enterInstance(4, 0, 25);
    made.EngineCalls.Tick(0.02f);
    // Inside a room the factor is tick time over frame time: 0.02 / 0.04 = 0.5.
    EXPECT_FLOAT_EQ(made.Api.lerpDelta, 0.5f);
}

}  // namespace
}  // namespace netclient::testing
