// The placement grid: half units with quarters to the even half, and face angles in whole degrees.

#include <gtest/gtest.h>

#include "editor/placement/GridSnap.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

namespace placementtest {
namespace {

TEST(GridSnap, QuartersGoToTheEvenHalf) {
    struct Case {
        float value, snapped;
    };
    for (Case c : {Case{1.25f, 1.0f}, Case{1.75f, 2.0f}, Case{-1.25f, -1.0f}, Case{0.75f, 1.0f}, Case{0.25f, 0.0f},
                   Case{-0.75f, -1.0f}, Case{1.26f, 1.5f}, Case{-1.99f, -2.0f}})
        EXPECT_EQ(editor::snap(c.value), c.snapped) << c.value;
}

TEST(GridSnap, AFaceAngleIsTheWholeWorldXAngleAndAWallJustBelowAFullTurnIsAWall) {
    engine::testing::Harness h;
    engine::Transform& face = h.createObject("face").transform();
    struct Case {
        float x;
        int angle;
    };
    for (Case c : {Case{90, 90}, Case{270, 270}, Case{0, 0}, Case{-0.0001f, 0}, Case{89.6f, 90}}) {
        face.setEulerAngles({c.x, 0, 0});
        EXPECT_EQ(editor::faceAngle(face), c.angle) << c.x;
    }
}

}  // namespace
}  // namespace placementtest
