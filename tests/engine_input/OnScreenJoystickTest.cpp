/*
 * Feeds pointer events straight to an on-screen joystick and checks the deflection it reports. A
 * press fixes the centre and the finger that steers, drags of that finger set the direction, and
 * lifting it or deactivating the object returns the stick to zero. No frame is stepped: each
 * handler takes effect at once.
 */
#include <gtest/gtest.h>

#include "engine/input/OnScreenJoystick.h"
#include "engine/testing/Harness.h"

namespace {

using engine::OnScreenJoystick;
using engine::PointerEventData;
using engine::Vector2;

PointerEventData pointer(int id, Vector2 position) {
    PointerEventData e;
    e.pointerId = id;
    e.position = position;
    return e;
}

class JoystickTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    // The harness must be declared before this reference, since the initialiser creates the object
    // in it.
    OnScreenJoystick& stick = h.createObject("Joystick").addComponent<OnScreenJoystick>();

    void drag(int id, Vector2 p) {
        auto e = pointer(id, p);
        stick.onDrag(e);
    }
};

TEST_F(JoystickTest, DeflectionIsMeasuredFromWhereTheFingerWentDown) {
    stick.movementRange = 100;
    auto down = pointer(4, {300, 200});
    stick.onPointerDown(down);
    stick.onInitializePotentialDrag(down);
    // The stick switches the threshold off in the event itself, so that small movements count from
    // the start.
    EXPECT_FALSE(down.useDragThreshold);
    EXPECT_EQ(stick.direction(), Vector2(0, 0));
    drag(4, {350, 200});
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f);
    // The finger is 150 pixels below the centre with a range of 100, so the value is clamped to
    // -1.
    drag(4, {300, 50});
    EXPECT_FLOAT_EQ(stick.vertical(), -1.0f);
    drag(4, {600, 500});  // far out along the diagonal: length 1
    EXPECT_NEAR(stick.horizontal(), 0.70710678f, 1e-6f);
    EXPECT_NEAR(stick.vertical(), 0.70710678f, 1e-6f);
}

TEST_F(JoystickTest, OnlyTheFirstFingerSteersAndLiftingItReleases) {
    auto first = pointer(0, {100, 100});
    stick.onPointerDown(first);
    auto second = pointer(1, {400, 400});
    stick.onPointerDown(second);
    drag(1, {500, 400});
    EXPECT_EQ(stick.direction(), Vector2(0, 0));
    drag(0, {125, 100});
    // The default range is 50 pixels, so 25 give 0.5.
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f);
    stick.onPointerUp(second);
    EXPECT_TRUE(stick.held());
    stick.onPointerUp(first);
    EXPECT_FALSE(stick.held());
    EXPECT_EQ(stick.direction(), Vector2(0, 0));
}

TEST_F(JoystickTest, DeadZoneAndDisableZeroTheStick) {
    stick.deadZone = 0.2f;
    auto down = pointer(2, {0, 0});
    stick.onPointerDown(down);
    drag(2, {5, 0});
    // 5 of 50 pixels is 0.1, inside the dead zone of 0.2.
    EXPECT_EQ(stick.horizontal(), 0.0f);
    drag(2, {25, 0});
    // Outside the dead zone the value is not rescaled: 25 of 50 stays 0.5.
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f);
    // Deactivation has to let go of the finger by itself, as no pointer-up follows.
    stick.gameObject().setActive(false);
    EXPECT_FALSE(stick.held());
    EXPECT_EQ(stick.horizontal(), 0.0f);
}

}  // namespace
