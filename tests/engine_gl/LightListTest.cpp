/*
 * Checks how a light list packs the render system's lights into parallel arrays of positions,
 * colours and spot directions. No window is opened, because the list is built from the light
 * components alone. Each test creates its lights first and then builds the list from those the
 * render system reports.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gl/LightList.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Color;
using engine::Light;
using engine::LightType;
using engine::Vector3;
using engine::gl::LightList;

class Lights : public ::testing::Test {
protected:
    Light& light(LightType type, Vector3 position, float intensity = 1.0f) {
        engine::GameObject& object = h.createObject("light");
        object.transform().setPosition(position);
        Light& l = object.addComponent<Light>();
        l.setType(type);
        l.setIntensity(intensity);
        return l;
    }
    const std::vector<Light*>& enabled() { return h.runtime().system<engine::RenderSystem>().lights(); }

    engine::testing::Harness h;
};

TEST_F(Lights, DirectionalLightsComeFirstThenTheOthersInOrder) {
    light(LightType::Point, {1, 0, 0});
    // A pitch of 90 degrees turns the forward axis from +Z to -Y. For a directional light the
    // position slot holds this direction, and w tells the kinds apart.
    light(LightType::Directional, {0, 0, 0}).transform().setEulerAngles({90, 0, 0});
    light(LightType::Spot, {2, 0, 0});
    LightList list(enabled());
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.positions()[0].w, LightList::kDirectional);
    EXPECT_NEAR(list.positions()[0].y, -1.0f, 1e-5f) << "pitched down: it shines along its forward";
    EXPECT_EQ(list.positions()[1].w, LightList::kPoint);
    EXPECT_EQ(list.positions()[1].x, 1.0f);
    EXPECT_EQ(list.positions()[2].w, LightList::kSpot);
}

TEST_F(Lights, PacksColourTimesIntensityRangeAndCone) {
    Light& spot = light(LightType::Spot, {0, 3, 0}, 2.0f);
    spot.setColor(Color(0.5f, 0.25f, 1.0f, 1.0f));
    spot.setRange(7.0f);
    spot.setSpotAngle(60.0f);
    LightList list(enabled());
    ASSERT_EQ(list.count(), 1);
    // Colour times intensity 2: 0.5 gives 1, 0.25 gives 0.5 and 1 gives 2, so values above 1 are
    // kept. The fourth component carries the range.
    EXPECT_FLOAT_EQ(list.colors()[0].x, 1.0f);
    EXPECT_FLOAT_EQ(list.colors()[0].y, 0.5f);
    EXPECT_FLOAT_EQ(list.colors()[0].z, 2.0f);
    EXPECT_FLOAT_EQ(list.colors()[0].w, 7.0f);
    // The spot angle is the full cone, so the cosine is taken of half of it: 30 degrees for 60.
    EXPECT_NEAR(list.spots()[0].w, std::cos(30.0f * 3.14159265f / 180.0f), 1e-6f);
    EXPECT_FLOAT_EQ(list.spots()[0].z, 1.0f) << "unrotated, it shines along +Z";
}

TEST_F(Lights, KeepsAtMostEightAndLeavesDestroyedOnesOut) {
    // Directional, so if it were kept it would take slot 0 ahead of the points.
    Light& doomed = light(LightType::Directional, {0, 0, 0});
    for (int i = 0; i < 9; ++i) light(LightType::Point, {static_cast<float>(i), 0, 0});
    h.runtime().destroy(&doomed.gameObject());
    LightList list(enabled());
    ASSERT_EQ(list.count(), LightList::kMaxLights);
    EXPECT_EQ(list.positions()[0].w, LightList::kPoint);
    // Nine points remain at x 0 to 8; the first eight fit and the one at 8 is dropped.
    EXPECT_EQ(list.positions()[7].x, 7.0f);
}

}  // namespace
