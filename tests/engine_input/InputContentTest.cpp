// The on-screen joystick as a template carries it.

#include <gtest/gtest.h>

#include "engine/input/InputTypes.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/resources/Templates.h"
#include "engine/testing/ContentRoot.h"
#include "engine/testing/Harness.h"

namespace {

TEST(InputContent, AJoystickTakesItsRangeAndDeadZoneFromItsTemplate) {
    engine::testing::Harness h;
    engine::registerInputTypes();
    engine::GameObject* object = nullptr;
    {
        // The content root is needed for the instantiation alone; the object is used after it has
        // gone.
        engine::testing::ContentRoot content(CELLGATE_SOURCE_DIR "/content");
        object = engine::resources::Templates::instantiate("Tests/Joystick");
    }
    ASSERT_NE(object, nullptr);
    auto* stick = object->getComponent<engine::OnScreenJoystick>();
    ASSERT_NE(stick, nullptr);
    // The drag below relies on both values: 40 pixels to the right over a range of 80 is 0.5,
    // which lies outside the dead zone of 0.1 and is not rescaled by it.
    EXPECT_EQ(stick->movementRange, 80.0f);
    EXPECT_EQ(stick->deadZone, 0.1f);

    engine::PointerEventData press;
    press.pointerId = 1;
    press.position = {100, 100};
    stick->onPointerDown(press);
    engine::PointerEventData drag = press;
    drag.position = {140, 100};
    stick->onDrag(drag);
    EXPECT_FLOAT_EQ(stick->horizontal(), 0.5f) << "40 of 80 pixels";
}

}  // namespace
