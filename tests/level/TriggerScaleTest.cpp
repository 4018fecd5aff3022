// A presence volume stretched between its two corner markers.

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "level/mechanisms/TriggerScale.h"

namespace {

TEST(TriggerScale, FitsTheVolumeBetweenItsCorners) {
    engine::testing::Harness h;
    engine::GameObject& object = h.createObject("Trigger");
    auto& scale = object.addComponent<level::TriggerScale>();
    scale.trigger = &h.createObject("Volume", &object.transform()).transform();
    scale.startPoint = &h.createObject("StartPoint", &object.transform()).transform();
    scale.endPoint = &h.createObject("EndPoint", &object.transform()).transform();
    scale.Button = &h.createObject("Button", &object.transform()).transform();
    scale.endPoint->setPosition({4, 0, -2});
    scale.StretchToEndPoint();
    // On each axis the scale is the absolute distance between the corners plus 1: 4 + 1 = 5, 0 + 1
    // = 1 and |-2| + 1 = 3. A corner on the negative side still gives a positive scale.
    EXPECT_EQ(scale.trigger->localScale(), engine::Vector3(5, 1, 3));
    // Volume and button both go to the midpoint of the corners: 4 / 2 = 2 and -2 / 2 = -1.
    EXPECT_EQ(scale.trigger->position(), engine::Vector3(2, 0, -1));
    EXPECT_EQ(scale.Button->position(), engine::Vector3(2, 0, -1));
}

}  // namespace
