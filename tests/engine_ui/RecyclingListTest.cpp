/*
 * Tests a list that keeps cells only for the rows in view and hands them back for reuse, and the
 * pool that can supply such cells. A journal plays both the cell source and the data source, so
 * the tests can check the exact order in which the list gets, fills and returns cells. Each test
 * sets the row count, refills, then scrolls, refreshes or drags, and compares the journal, the
 * rows shown and the cells' screen edges. Positions follow from row heights: with rows of 30 in a
 * view of 100, four cells cover the view.
 */
#include <map>

#include "UiFixture.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollCellPool.h"

namespace {

using engine::GameObject;
using engine::RecyclingList;
using uitest::UiTest;
using Log = std::vector<std::string>;

// A cell source and data source that logs "get i", "fill i" and "return i" (i: the row the cell showed)
// and sizes each cell from `height`.
class JournalSource : public engine::ScrollCellSource, public engine::ScrollDataSource {
public:
    JournalSource(engine::testing::Harness& h, GameObject& home) : h_(h), home_(home) {}

    Log log;
    std::function<float(int)> height = [](int) { return 30.0f; };
    int made = 0;

    // Reuses the cell returned last, whatever row it showed before, and creates one only when the
    // pool is empty. The index is just logged; the row is recorded when the cell is filled.
    GameObject& getObject(int index) override {
        log.push_back("get " + std::to_string(index));
        if (!pool_.empty()) {
            GameObject* cell = pool_.back();
            pool_.pop_back();
            cell->setActive(true);
            return *cell;
        }
        ++made;
        GameObject& cell = h_.createObject("cell", &home_.transform());
        cell.addComponent<engine::RectTransform>();
        cell.addComponent<engine::LayoutElement>();
        return cell;
    }
    // Logs the row from the last fill, so the journal shows which row left and not which object.
    // The cell is switched off and moved under home, which takes it out of the list's children.
    void returnObject(GameObject& cell) override {
        log.push_back("return " + std::to_string(rows_[&cell]));
        cell.setActive(false);
        cell.transform().setParent(&home_.transform(), false);
        pool_.push_back(&cell);
    }
    // Sets the height through the layout element, which is how a cell's content decides the room
    // its row gets. Changing `height` therefore has no effect on a shown cell until it is filled
    // again.
    void provideData(GameObject& cell, int index) override {
        log.push_back("fill " + std::to_string(index));
        rows_[&cell] = index;
        cell.getComponent<engine::LayoutElement>()->preferredHeight = height(index);
    }
    // Empties the journal as it hands it over, so the next check sees only the calls made since.
    Log take() { return std::exchange(log, {}); }

private:
    engine::testing::Harness& h_;
    GameObject& home_;
    std::vector<GameObject*> pool_;
    std::map<GameObject*, int> rows_;
};

// A list 200 x 100 pixels at the bottom left of the screen; cells are 30 tall unless a test says otherwise.
class RecyclingListTest : public UiTest {
protected:
    GameObject& listObject = panel("list", {0, 0, 200, 100});
    RecyclingList& list = listObject.addComponent<RecyclingList>();
    GameObject& home = h.createObject("home");
    JournalSource source{h, home};

    // One object serves as both sources, which puts gets, fills and returns into a single ordered
    // journal.
    RecyclingListTest() {
        list.setCellSource(&source);
        list.setDataSource(&source);
    }

    std::vector<int> rowsShown() const {
        std::vector<int> rows;
        for (const auto& c : list.cells()) rows.push_back(c.index);
        return rows;
    }
    // The top edge of a row's cell on screen.
    float topOf(int row) const {
        for (const auto& c : list.cells())
            if (c.index == row) return c.object->getComponent<engine::RectTransform>()->screenRect().yMax();
        // No cell shows this row.
        return -1;
    }
};

TEST_F(RecyclingListTest, RefillHandsOutAndFillsCellsInOrderUntilTheViewIsCovered) {
    list.setTotalCount(10);
    list.refillCells();
    // Each cell is filled before the next is requested, because its height decides whether another
    // is needed: three rows reach 90 of 100, the fourth 120.
    EXPECT_EQ(source.take(), (Log{"get 0", "fill 0", "get 1", "fill 1", "get 2", "fill 2", "get 3", "fill 3"}));
    EXPECT_EQ(topOf(0), 100);
    EXPECT_EQ(topOf(3), 10);
    auto* cell = list.cells()[1].object->getComponent<engine::RectTransform>();
    EXPECT_EQ(cell->screenRect(), engine::Rect(0, 40, 200, 30));
    EXPECT_EQ(&cell->transform().parent()->gameObject(), &listObject);
}

TEST_F(RecyclingListTest, ScrollingReturnsCellsThatLeaveBeforeFillingTheRowsThatCome) {
    list.setTotalCount(10);
    list.refillCells();
    source.take();
    // After 45 units row 0, which ends at 30, is out of view, and row 3 ends 25 above the bottom
    // edge, so row 4 is needed. The return comes first, which lets the same cell serve row 4.
    EXPECT_FLOAT_EQ(list.scrollBy(45), 45);
    EXPECT_EQ(source.take(), (Log{"return 0", "get 4", "fill 4"}));
    EXPECT_EQ(rowsShown(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(topOf(1), 115);
    EXPECT_EQ(source.made, 4);  // row 0's cell came back for row 4
    EXPECT_FLOAT_EQ(list.scrollBy(30), 30);
    EXPECT_EQ(source.take(), (Log{"return 1", "get 5", "fill 5"}));
    EXPECT_EQ(source.made, 4);
}

TEST_F(RecyclingListTest, ScrollingStopsAtBothEnds) {
    list.setTotalCount(10);
    list.refillCells();
    // The result is the distance really moved, so a scroll past the start gives 0.
    EXPECT_FLOAT_EQ(list.scrollBy(-20), 0);
    EXPECT_FLOAT_EQ(list.scrollBy(1000), 200);  // 10 rows of 30 in a view of 100
    EXPECT_EQ(rowsShown(), (std::vector<int>{6, 7, 8, 9}));
    EXPECT_EQ(topOf(9), 30);
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(list.scrollBy(-1000), -200);
    EXPECT_EQ(rowsShown(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 0);
}

TEST_F(RecyclingListTest, RefillFromTheEndPutsTheLastRowAtTheBottom) {
    list.setTotalCount(10);
    list.refillCellsFromEnd();
    // Rows are requested from the last one upward until the view is covered.
    EXPECT_EQ(source.take(), (Log{"get 9", "fill 9", "get 8", "fill 8", "get 7", "fill 7", "get 6", "fill 6"}));
    EXPECT_EQ(topOf(9), 30);
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1);
}

TEST_F(RecyclingListTest, ARefillNearTheEndStillLeavesNoGapAtTheBottom) {
    list.setTotalCount(10);
    // Rows 8 and 9 are only 60 tall, so rows 7 and 6 are added above them to cover the remaining
    // 40.
    list.refillCells(8);
    EXPECT_EQ(rowsShown(), (std::vector<int>{6, 7, 8, 9}));
    EXPECT_EQ(topOf(9), 30);
    // A start row beyond the last one ends in the same place.
    list.refillCells(42);
    EXPECT_EQ(rowsShown(), (std::vector<int>{6, 7, 8, 9}));
}

TEST_F(RecyclingListTest, RowsThatAllFitRestAtTheTopWhicheverEndTheyAreFilledFrom) {
    list.paddingTop = 5;
    list.spacing = 2;
    list.setTotalCount(2);
    // The content is 5 + 30 + 2 + 30 = 67 tall in a view of 100. Row 0 starts 5 below the top, at
    // 95, and row 1 another 32 lower, at 63. The cells are still listed in row order although
    // filling began at the end.
    list.refillCellsFromEnd();
    EXPECT_EQ(rowsShown(), (std::vector<int>{0, 1}));
    EXPECT_EQ(topOf(0), 95);
    EXPECT_EQ(topOf(1), 63);
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1);
}

TEST_F(RecyclingListTest, RefreshFillsTheShownCellsAgainAndFollowsTheRowCount) {
    list.setTotalCount(10);
    list.refillCells();
    source.take();
    list.setTotalCount(2);
    list.refreshCells();
    // Rows past the new count are given back from the last one upward, then the remaining cells
    // are filled in place without a new get.
    EXPECT_EQ(source.take(), (Log{"return 3", "return 2", "fill 0", "fill 1"}));
    list.setTotalCount(5);
    list.refreshCells();
    // Growing to five rows adds just rows 2 and 3, since four cells already cover the view.
    EXPECT_EQ(source.take(), (Log{"fill 0", "fill 1", "get 2", "fill 2", "get 3", "fill 3"}));
    list.setTotalCount(0);
    list.refreshCells();
    EXPECT_TRUE(list.cells().empty());
}

TEST_F(RecyclingListTest, CellHeightsComeFromTheRowsContent) {
    source.height = [](int row) { return 10.0f + 10.0f * float(row); };
    list.spacing = 5;
    list.setTotalCount(10);
    list.refillCells();
    // Rows of 10, 20, 30 and 40 with 5 between: tops at 0, 15, 40, 75 below the list's top.
    EXPECT_EQ(rowsShown(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(topOf(2), 60);
    EXPECT_EQ(topOf(3), 25);
    // Two rows of 50 with 5 between reach 105, which covers the view.
    source.height = [](int) { return 50.0f; };
    list.refreshCells();  // taller content after a refresh: the rows that no longer fit give their cells back
    EXPECT_EQ(rowsShown(), (std::vector<int>{0, 1}));
}

TEST_F(RecyclingListTest, ScrollToCellMovesAtItsSpeedUntilTheRowIsAtTheTop) {
    list.setTotalCount(20);
    list.refillCells();
    list.scrollToCell(5, 300);  // 150 away at 300 units per second
    // A quarter second at 300 units per second moves 75, and row 2 spans 60 to 90, so it is the
    // first in view.
    h.step(0.25f);
    EXPECT_TRUE(list.isScrolling());
    EXPECT_EQ(rowsShown().front(), 2);
    h.step(0.25f);
    h.step(0.25f);
    EXPECT_FALSE(list.isScrolling());
    EXPECT_EQ(topOf(5), 100);
    // Row 19 starts at 570, but 20 rows of 30 in a view of 100 can scroll no further than 500.
    list.scrollToCell(19, 10000);  // the last row cannot reach the top: it stops at the end
    h.steps(5);
    EXPECT_FALSE(list.isScrolling());
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1);
}

TEST_F(RecyclingListTest, ScrollWithinTimeArrivesOnTimeOrJumpsAtZero) {
    list.setTotalCount(20);
    list.refillCells();
    // The checks at 0.4 and 0.6 seconds lie on either side of the 0.5 second limit, so rounding in
    // the summed steps does not matter.
    list.scrollToCellWithinTime(4, 0.5f);
    h.steps(4, 0.1f);
    EXPECT_TRUE(list.isScrolling());
    h.steps(2, 0.1f);
    EXPECT_FALSE(list.isScrolling());
    EXPECT_EQ(topOf(4), 100);
    source.take();
    // A time of zero moves the list within the call, with no frame step.
    list.scrollToCellWithinTime(12, 0);
    EXPECT_EQ(source.take().front(), "return 3");  // row 3 still touches the top edge
    EXPECT_EQ(topOf(12), 100);
}

TEST_F(RecyclingListTest, DraggingTheListScrollsItLikeTheFinger) {
    list.setTotalCount(10);
    list.refillCells();
    events.pointerDown(1, {100, 50});
    events.pointerMove(1, {100, 90});  // 40 up: the rows follow the finger upward
    events.pointerUp(1, {100, 90});
    // Row 1 rests at 70 before the drag, and 40 up brings it to 110.
    EXPECT_EQ(topOf(1), 110);
    events.scroll({100, 50}, {0, 1});  // one notch toward the start: 20 units
    EXPECT_EQ(topOf(1), 90);
}

TEST_F(RecyclingListTest, NormalizedPositionInBetweenIsEstimatedFromTheRowsShown) {
    list.setTotalCount(10);
    list.refillCells();
    // Halfway through the 200 units of travel; with rows of equal height the estimate from the
    // visible ones agrees up to rounding.
    list.scrollBy(100);
    EXPECT_NEAR(list.verticalNormalizedPosition(), 0.5f, 1e-5f);
}

TEST_F(RecyclingListTest, ADestroyedSourceIsNoLongerAsked) {
    list.setTotalCount(10);
    list.refillCells();
    // Both methods abort, so a single call to this source, before or after its owner is destroyed,
    // ends the test run.
    struct BehaviourSource : engine::Behaviour, engine::ScrollCellSource {
        GameObject& getObject(int) override { std::abort(); }
        void returnObject(GameObject&) override { std::abort(); }
    };
    GameObject& owner = h.createObject("owner");
    list.setCellSource(&owner.addComponent<BehaviourSource>());
    engine::destroy(&owner);
    list.refillCells();
    EXPECT_EQ(list.scrollBy(50), 0);
    EXPECT_EQ(list.cells().size(), 4u);  // the cells in view stay, nothing is asked
}

TEST(ScrollCellPool, ReturnedCellsAreToldPooledAndReusedAndFilledByMessage) {
    engine::testing::Harness h;
    GameObject& home = h.createObject("window");
    Log log;
    int made = 0;
    // Each cell logs the messages it receives under its own name. The name is captured by value,
    // since the lambdas outlive this call, while the log is shared by reference. The payload has
    // to be an int, or the any_cast throws.
    auto makeCell = [&]() -> GameObject& {
        ++made;
        GameObject& cell = h.createObject("cell" + std::to_string(made));
        auto& b = cell.addComponent<engine::Behaviour>();
        b.onMessage("ScrollCellIndex", [&, name = cell.name()](const std::any& a) {
            log.push_back(name + " shows " + std::to_string(std::any_cast<int>(a)));
        });
        b.onMessage("ScrollCellReturn",
                    [&, name = cell.name()](const std::any&) { log.push_back(name + " returned"); });
        return cell;
    };
    engine::ScrollCellPool pool(makeCell, home.transform());
    GameObject& first = pool.getObject(0);
    pool.provideData(first, 7);
    pool.returnObject(first);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(first.transform().parent(), &home.transform());
    EXPECT_EQ(pool.pooledCount(), 1u);
    // The index plays no part in the choice: the cell that showed row 7 comes back for row 1.
    GameObject& again = pool.getObject(1);
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.activeSelf());
    // The pool is empty again at this point, so the factory makes a second cell.
    pool.getObject(2);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(log, (Log{"cell1 shows 7", "cell1 returned"}));
    GameObject& silent = h.createObject("no receiver");
    // The pool takes in a cell that its factory did not make.
    pool.returnObject(silent);  // a cell without a receiver is fine
    EXPECT_EQ(pool.pooledCount(), 1u);
}

}  // namespace
