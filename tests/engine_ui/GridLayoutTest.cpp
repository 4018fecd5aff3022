/*
 * Checks where a grid layout puts its children, reading their positions back after a frame or
 * after a direct call of arrange(). Screen y grows upwards, so rows run down from the grid's top
 * edge. Children are created 1 x 1, and the layout gives them the cell size.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"

namespace uitest {
namespace {

using GridLayout = UiTest;

TEST_F(GridLayout, ActiveChildrenFillRowsFromTheTopLeftInChildOrder) {
    engine::GameObject& grid = place("Grid", {100, 100, 400, 300});
    auto& layout = grid.addComponent<engine::GridLayoutGroup>();
    layout.cellSize = {50, 20};
    layout.spacing = {10, 5};
    layout.columns = 3;
    std::vector<engine::GameObject*> cells;
    for (const char* name : {"a", "b", "hidden", "c", "d"}) cells.push_back(&place(name, {0, 0, 1, 1}, &grid));
    cells[2]->setActive(false);
    h.step();
    struct Expected {
        int cell;
        float x, y;  // screen position of the cell's top-left pivot
    };
    // The grid's top edge is at 100 + 300 = 400. Columns step by 50 + 10 and rows by 20 + 5. The
    // inactive child takes no cell, so "c" comes third and "d" wraps to 400 - 25 = 375.
    const Expected expected[] = {{0, 100, 400}, {1, 160, 400}, {3, 220, 400}, {4, 100, 375}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(cells[e.cell]->name());
        auto* rect = cells[e.cell]->getComponent<engine::RectTransform>();
        EXPECT_EQ(rect->position(), engine::Vector2(e.x, e.y));
        EXPECT_EQ(rect->screenRect().width, 50.0f);
    }
    // Moving a child re-flows the others on the next arrange.
    cells[4]->transform().setSiblingIndex(0);
    // The active order is now d, a, b, c, while the vector keeps the order of creation.
    layout.arrange();
    EXPECT_EQ(cells[4]->getComponent<engine::RectTransform>()->position(), engine::Vector2(100, 400));
    EXPECT_EQ(cells[3]->getComponent<engine::RectTransform>()->position(), engine::Vector2(100, 375));
}

TEST_F(GridLayout, LessThanOneColumnCountsAsOne) {
    engine::GameObject& grid = place("Grid", {0, 0, 200, 200});
    auto& layout = grid.addComponent<engine::GridLayoutGroup>();
    layout.cellSize = {40, 40};
    // With one column the second child goes a row down, to 200 - 40 = 160.
    layout.columns = 0;
    engine::GameObject& first = place("first", {0, 0, 1, 1}, &grid);
    engine::GameObject& second = place("second", {0, 0, 1, 1}, &grid);
    layout.arrange();
    EXPECT_EQ(first.getComponent<engine::RectTransform>()->position(), engine::Vector2(0, 200));
    EXPECT_EQ(second.getComponent<engine::RectTransform>()->position(), engine::Vector2(0, 160));
}

}  // namespace
}  // namespace uitest
