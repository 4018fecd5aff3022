/*
 * Checks how anchors, pivot, offset and size resolve to a screen rectangle, on a canvas that
 * covers 1000 x 500 pixels with y growing upward. The tests place objects through the fixture,
 * change layout fields or the parent, and read the result back at once, with no frame step
 * between. Some go the other way, from a screen position or edge offsets back to the stored
 * layout.
 */
#include "UiFixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using uitest::UiTest;

TEST_F(UiTest, RectFollowsAnchorsPivotAndOffsetsInsideItsParent) {
    engine::GameObject& parent = place("parent", {100, 50, 400, 200});
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    // The size is added to the span between the anchors: stretched over the 400 x 200 parent,
    // {-20, -40} leaves 380 x 160. The offset places the pivot: the parent's centre (300, 150)
    // plus (10, -5) is (310, 145), the top right of the box in the second case, so its lower left
    // corner is (210, 105).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {250, 130, 100, 40}},
        {"pivot at the top right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {10, -5}, {100, 40}, {210, 105, 100, 40}},
        {"anchored to the top left", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {50, 50}, {120, 170, 50, 50}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 70, 380, 160}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 220, 400, 30}},
    };
    for (const Case& c : cases) {
        engine::GameObject& o = h.createObject(c.name, &parent.transform());
        auto& r = o.addComponent<RectTransform>();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.position;
        r.sizeDelta = c.size;
        EXPECT_EQ(r.screenRect(), c.expected) << c.name;
        EXPECT_EQ(r.rect().size(), c.expected.size()) << c.name;
    }
}

TEST_F(UiTest, OffsetsAndStretchDescribeTheSameRectangle) {
    auto& r = place("box", {0, 0, 10, 10}).getComponent<RectTransform>()[0];
    r.stretch({10, 20}, {30, 40});
    EXPECT_EQ(r.screenRect(), Rect(10, 20, 1000 - 40, 500 - 60));
    EXPECT_EQ(r.offsetMin(), Vector2(10, 20));
    // The upper offset is measured from the parent's top right corner, so inner margins of 30 and
    // 40 read as negative.
    EXPECT_EQ(r.offsetMax(), Vector2(-30, -40));
    r.setOffsetMax({0, 0});
    EXPECT_EQ(r.screenRect(), Rect(10, 20, 990, 480));
}

TEST_F(UiTest, CanvasScaleMultipliesOffsetsAndSizes) {
    canvas->scaleFactor = 2;
    auto& r = *place("box", {10, 20, 30, 40}).getComponent<RectTransform>();
    EXPECT_EQ(r.screenRect(), Rect(20, 40, 60, 80));
    EXPECT_EQ(r.rect(), Rect(0, 0, 30, 40));
    // Takes screen pixels and divides by the canvas scale before storing: 100 / 2 = 50.
    r.setPosition({100, 100});
    EXPECT_EQ(r.anchoredPosition, Vector2(50, 50));
}

TEST_F(UiTest, ReparentingKeepsTheScreenPositionUnlessAskedNotTo) {
    engine::GameObject& list = place("list", {200, 100, 300, 300});
    auto& cell = *place("cell", {10, 10, 50, 20}, &list).getComponent<RectTransform>();
    auto& root = *canvasObject.getComponent<RectTransform>();
    EXPECT_EQ(cell.position(), Vector2(210, 110));
    ASSERT_TRUE(cell.setParent(&root));
    EXPECT_EQ(cell.position(), Vector2(210, 110));
    EXPECT_EQ(cell.parentRect(), &root);
    // Passing false keeps the local offset (210, 110) instead, which now counts from the list's
    // corner (200, 100).
    ASSERT_TRUE(cell.setParent(list.getComponent<RectTransform>(), false));
    EXPECT_EQ(cell.position(), Vector2(410, 210));
}

TEST_F(UiTest, RootCanvasCoversTheScreenWhateverItsOwnLayout) {
    auto& root = *canvasObject.getComponent<RectTransform>();
    root.sizeDelta = {5, 5};
    EXPECT_EQ(root.screenRect(), Rect(0, 0, 1000, 500));
    events.setScreenSize({800, 600});
    EXPECT_EQ(root.screenRect(), Rect(0, 0, 800, 600));
}

}  // namespace
