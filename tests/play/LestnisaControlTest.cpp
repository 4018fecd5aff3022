// The retractable stairs: three stairs move out together and stop, each with the end sound, at a third, two
// thirds and the whole of the slider; retracting brings them back and sounds once more when the flight is in.

#include <cmath>
#include <vector>

#include "ActuatorFixture.h"
#include "engine/audio/AudioSource.h"
#include "play/mechanisms/LestnisaControl.h"

namespace playtest {
namespace {

class LestnisaControlTest : public ActuatorFixture {
protected:
    engine::AudioClipRef end = clip("End");

    play::LestnisaControl& stairs(const std::vector<level::Output*>& socket0) {
        engine::GameObject& object = mechanism("Stairs", socket0);
        object.addComponent<engine::AudioSource>();
        auto& made = object.addComponent<play::LestnisaControl>();
        made.audioEnd = end;
        made.speed = 0.01f;
        const float reach[] = {1.3f, 2.6f, 3.9f};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& stair = h.createObject("Stair", &object.transform());
            made.stairs.push_back({false, &stair.transform(), reach[i], 0.3f * static_cast<float>(i)});
        }
        object.setActive(true);
        return made;
    }
};

TEST_F(LestnisaControlTest, StairsStopOneByOneAtAThirdTwoThirdsAndTheWholeOfTheSlider) {
    play::LestnisaControl& s = stairs({a});
    a->boolOutput = true;
    wire();
    std::vector<float> stops;  // the slider when each end sound came
    int heard = 0;
    for (int step = 0; step < 200; ++step) {
        h.step(0.02f);
        if (plays(end) > heard) {
            heard = plays(end);
            stops.push_back(s.SliderFloat);
        }
    }
    ASSERT_EQ(stops.size(), 3u);
    const float expected[] = {1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(stops[i], expected[i], 0.011f) << i;
    EXPECT_FALSE(s.stop);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s.stairs[i].position->localPosition(), engine::Vector3(0, s.stairs[i].y, s.stairs[i].max_pos));
        EXPECT_FALSE(s.stairs[i].move);
    }

    a->publish(false);
    for (int step = 0; step < 200; ++step) h.step(0.02f);
    EXPECT_EQ(s.SliderFloat, 0.0f);
    // The two shorter stairs stop as the slider falls below their reach; the longest is still from the first step.
    EXPECT_EQ(plays(end), 3 + 2 + 1) << "and the flight once it is in";
    for (const auto& stair : s.stairs) EXPECT_EQ(stair.position->localPosition(), engine::Vector3(0, stair.y, 0));
}

TEST_F(LestnisaControlTest, MidwayTheStairsShareTheSliderUpToTheirReach) {
    play::LestnisaControl& s = stairs({});
    wire();
    h.steps(50, 0.02f);
    const float p = s.SliderFloat * play::LestnisaControl::kReach;
    EXPECT_NEAR(s.SliderFloat, 0.5f, 0.011f);
    EXPECT_EQ(s.stairs[0].position->localPosition().z, 1.3f);
    EXPECT_FLOAT_EQ(s.stairs[1].position->localPosition().z, p);
    EXPECT_FLOAT_EQ(s.stairs[2].position->localPosition().z, p);
    EXPECT_TRUE(s.stairs[2].move);
    EXPECT_FALSE(s.stairs[0].move);
}

}  // namespace
}  // namespace playtest
