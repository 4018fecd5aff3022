/*
 * Tests scrolling of content larger than its viewport by drag, by wheel and by setting a
 * normalized position. The fixture collects the values passed to the change event, while the tests
 * compare the content's screen rectangle and normalized position. Both axes have 200 units of
 * travel (400 - 200 and 300 - 100), with 0 at the left and top and 1 at the right and bottom.
 */
#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::ScrollRect;
using engine::Vector2;
using uitest::UiTest;

// A 200 x 100 viewport over content 400 x 300 that starts at the top left.
class ScrollRectTest : public UiTest {
protected:
    engine::GameObject& view = panel("view", {100, 100, 200, 100});
    // At -200 in the view, the 300 tall content ends at 100, level with the view's top edge.
    engine::RectTransform& content =
        *place("content", {0, -200, 400, 300}, &view).getComponent<engine::RectTransform>();
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    std::vector<Vector2> changes;

    ScrollRectTest() {
        scroll.content = &content;
        scroll.onValueChanged += [this](Vector2 p) { changes.push_back(p); };
    }
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinReach) {
    EXPECT_EQ(scroll.normalizedPosition(), Vector2(0, 0));
    events.pointerDown(0, {150, 150});
    events.pointerMove(0, {130, 200});  // left 20 and up 50
    // The content starts at (100, -100) on screen and follows the pointer. The moves are 20 / 200
    // = 0.1 and 50 / 200 = 0.25 of the travel.
    EXPECT_EQ(content.screenRect().position(), Vector2(80, -50));
    EXPECT_EQ(scroll.normalizedPosition(), Vector2(0.1f, 0.25f));
    events.pointerMove(0, {-500, 900});
    EXPECT_EQ(scroll.normalizedPosition(), Vector2(1, 1));
    events.pointerMove(0, {2000, -2000});
    EXPECT_EQ(scroll.normalizedPosition(), Vector2(0, 0));
    events.pointerUp(0, {2000, -2000});
    // One change for each of the three moves; pressing and releasing add none.
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(ScrollRectTest, LockedAxesWheelAndPositionsSetDirectly) {
    scroll.horizontal = false;
    // The locked axis ignores the requested 1 and stays at 0.
    scroll.setNormalizedPosition({1, 0.5f});
    EXPECT_EQ(scroll.normalizedPosition(), Vector2(0, 0.5f));
    events.scroll({150, 150}, {0, 1});  // toward the start by 20
    EXPECT_EQ(scroll.normalizedPosition(), Vector2(0, 0.4f));
    content.sizeDelta = {100, 50};  // smaller than the view: rests at the top left
    scroll.scrollBy({0, 30});
    // The view's top is at 200, so content 50 tall rests at 150 whatever the scroll asked for.
    EXPECT_EQ(content.screenRect().position(), Vector2(100, 150));
}

}  // namespace
