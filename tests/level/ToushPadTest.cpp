/*
 * Drives a ToushPad with hand-made pointer events and checks which pointer it obeys and how its
 * look delta eases. Pad builds a new harness and component for each use, so no state carries over
 * between tests or cases. Its down, drag and up call the handlers directly and act at once; only
 * step() lets time pass, and that is when InputTouch moves and an idle Touch is cleared.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "level/input/ToushPad.h"

namespace {

using engine::Vector2;
using level::ToushPad;

constexpr float kStep = 0.02f;

struct Pad {
    engine::testing::Harness h;
    ToushPad& pad = h.createObject("Look").addComponent<ToushPad>();

    static engine::PointerEventData pointer(int id, Vector2 position) {
        engine::PointerEventData event;
        event.pointerId = id;
        event.position = position;
        return event;
    }
    void down(int id, Vector2 at) {
        auto event = pointer(id, at);
        pad.onPointerDown(event);
    }
    void drag(int id, Vector2 to) {
        auto event = pointer(id, to);
        pad.onDrag(event);
    }
    // The position defaults to the origin because the tests look only at which pointer was
    // released.
    void up(int id, Vector2 at = {}) {
        auto event = pointer(id, at);
        pad.onPointerUp(event);
    }
    void step() { h.step(kStep); }
};

TEST(ToushPad, ADragEasesInAndAPointerHeldStillForAStepGivesNoDelta) {
    Pad p;
    p.down(3, {100, 100});
    p.drag(3, {110, 95});
    EXPECT_EQ(p.pad.Touch, Vector2(10, -5));
    p.step();
    // One step covers 0.4 of the way from 0 to the drag: 0.4 x 10 = 4 and 0.4 x -5 = -2.
    EXPECT_NEAR(p.pad.InputTouch.x, 4.0f, 1e-5f);
    EXPECT_NEAR(p.pad.InputTouch.y, -2.0f, 1e-5f);
    // Held still: no delta, and the look delta falls by 40 % each step.
    for (const float expected : {2.4f, 1.44f, 0.864f}) {
        // The target is now zero, so 0.6 of the value remains: 4 -> 2.4 -> 1.44 -> 0.864.
        p.step();
        EXPECT_EQ(p.pad.Touch, Vector2());
        EXPECT_NEAR(p.pad.InputTouch.x, expected, 1e-5f);
    }
}

TEST(ToushPad, ASecondPointerNeitherSteersNorFreesThePad) {
    struct Case {
        const char* name;
        int first, second;
    };
    // Finger 0 is a real finger, and the mouse is -1: neither may stand for "no pointer".
    const Case cases[] = {{"finger 0 holds, finger 1 taps", 0, 1},
                          {"finger 1 holds, finger 0 taps", 1, 0},
                          {"the mouse holds, finger 0 taps", engine::PointerEventData::kMousePointerId, 0}};
    for (const Case& c : cases) {
        Pad p;
        p.down(c.first, {100, 100});
        p.down(c.second, {300, 300});
        p.drag(c.second, {340, 300});
        EXPECT_EQ(p.pad.Touch, Vector2()) << c.name;
        p.up(c.second);
        EXPECT_TRUE(p.pad.Pressed) << c.name;
        EXPECT_EQ(p.pad.PointerId, c.first) << c.name;
        // The delta is 120 - 100 = 20, measured from the holder's own last position, so the second
        // pointer's events at 300 and 340 must not have overwritten it.
        p.drag(c.first, {120, 100});
        EXPECT_EQ(p.pad.Touch, Vector2(20, 0)) << c.name << ": the holding pointer still steers";
        p.up(c.first);
        EXPECT_FALSE(p.pad.Pressed) << c.name;
        EXPECT_EQ(p.pad.PointerId, ToushPad::kNoPointer) << c.name;
        EXPECT_EQ(p.pad.Touch, Vector2()) << c.name;
        p.drag(c.first, {200, 100});
        EXPECT_EQ(p.pad.Touch, Vector2()) << c.name << ": a released pointer's drag is ignored";
        p.down(c.second, {10, 10});
        EXPECT_EQ(p.pad.PointerId, c.second) << c.name << ": the free pad takes the next pointer";
    }
}

}  // namespace
