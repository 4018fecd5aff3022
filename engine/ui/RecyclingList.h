#pragma once
// A vertical list of any number of rows that keeps cell objects only for the rows in view. Cells come from
// a cell source and are filled by a data source (see ScrollCellPool for the protocol the game uses); as the
// list scrolls, cells leaving the view go back to the source and new rows get cells from it.
//
// Cells are stacked from the top of the list's rectangle, each stretched to its width and as tall as its
// LayoutElement's preferred height (else its own height), with `spacing` between them and padding at both
// ends. The first row never comes below the top; the last row never leaves a gap at the bottom unless all
// rows fit. Lengths are canvas units; scroll animations run on unscaled time. Without a live cell source the
// list keeps the cells it shows and neither refills nor scrolls.

#include <deque>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollCellSource.h"
#include "engine/ui/ScrollDataSource.h"

namespace engine {

class RecyclingList : public Behaviour, public PointerHandler {
public:
    struct Cell {
        int index;
        Ref<GameObject> object;
        float height;
    };

    Ref<RectTransform> content;  // the parent of the cells, covering the list; none: this object
    float spacing = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    float scrollSensitivity = 20.0f;  // canvas units per wheel notch

    ENGINE_REFLECT(RecyclingList, content, spacing, paddingTop, paddingBottom, scrollSensitivity)

    // A source that is a scene object (a behaviour) is dropped once it is destroyed.
    void setCellSource(ScrollCellSource* source);
    void setDataSource(ScrollDataSource* source);

    int totalCount() const { return totalCount_; }
    // The number of rows; the cells follow at the next refill or refresh. Negative counts as 0.
    void setTotalCount(int count) { totalCount_ = count < 0 ? 0 : count; }

    // Returns every cell, then shows the rows from startIndex (limited to the rows) at the top.
    void refillCells(int startIndex = 0);
    // Returns every cell, then shows the last row at the bottom.
    void refillCellsFromEnd();
    // Fills the cells in view again (rows that no longer exist give their cells back) and fills any room.
    void refreshCells();
    // Returns every cell.
    void clearCells();

    // Scrolls by a distance (positive toward the end); returns how far it moved within reach.
    float scrollBy(float distance);
    // Scrolls until the row's top reaches the top (or the list cannot move further), at speed units per
    // second.
    void scrollToCell(int index, float speed);
    // The same, arriving in about `seconds`; 0 or less jumps at once.
    void scrollToCellWithinTime(int index, float seconds);
    bool isScrolling() const { return animating_; }
    // 0 with the first row at the top, 1 with the last row at the bottom (also when everything fits);
    // estimated from the cells in view in between.
    float verticalNormalizedPosition() const;

    const std::deque<Cell>& cells() const { return cells_; }

    void update() override;
    void onDisable() override { animating_ = false; }

    unsigned pointerEvents() const override { return BeginDrag | Drag | EndDrag | Scroll; }
    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onScroll(PointerEventData& event) override;

private:
    template <class T>
    struct SourceRef {
        T* source = nullptr;
        std::shared_ptr<bool> life;  // set when the source is a scene object
        T* get() const { return source && (!life || *life) ? source : nullptr; }
    };

    float viewHeight() const;
    float scale() const;
    Cell acquire(int index);
    void release(const Cell& cell);
    float measure(const GameObject& cell) const;
    // Adds, drops and shifts cells until the view is covered and within reach; returns the shift the
    // reach limits made (positive: back toward the start).
    float settle();
    void place();
    float bottomOfCells() const;
    float averageStep() const;
    // The row's top below the list's top (negative above it), estimated for rows without a cell.
    float offsetOf(int index) const;

    SourceRef<ScrollCellSource> cellSource_;
    SourceRef<ScrollDataSource> dataSource_;
    int totalCount_ = 0;
    std::deque<Cell> cells_;
    float top_ = 0.0f;  // the first cell's top, measured down from the list's top
    bool animating_ = false;
    int targetIndex_ = 0;
    float speed_ = 0.0f;
};

}  // namespace engine
