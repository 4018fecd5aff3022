/*
 * Shows a long list of rows through the few cell objects that fit the view. The cells cover
 * consecutive rows, and top_ says where the first of them starts below the list's top edge.
 * Refills, refreshes and scrolling change these two and then call settle(), which trades cells at
 * both ends with the cell source, applies the end limits and lays out the result. Animated
 * scrolling is scrollBy() called from update() with a bounded step, so it obeys the same limits as
 * dragging and the wheel.
 */
#include "engine/ui/RecyclingList.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/LayoutElement.h"

namespace engine {
namespace {

// Distances below this count as arrived (canvas units).
constexpr float kArrived = 0.01f;

// Stores the source with the life token that SourceRef::get() checks. A source that is not an
// Object gets no token, so it must outlive its use here or be replaced first.
template <class T>
void assign(T* source, T*& pointer, std::shared_ptr<bool>& life) {
    pointer = source;
    const auto* object = dynamic_cast<const Object*>(source);
    life = object ? object->lifeToken() : nullptr;
}

}  // namespace

void RecyclingList::setCellSource(ScrollCellSource* source) { assign(source, cellSource_.source, cellSource_.life); }

void RecyclingList::setDataSource(ScrollDataSource* source) { assign(source, dataSource_.source, dataSource_.life); }

float RecyclingList::scale() const {
    auto* own = getComponent<RectTransform>();
    return own ? own->scaleFactor() : 1.0f;
}

float RecyclingList::viewHeight() const {
    auto* own = getComponent<RectTransform>();
    // Dividing by the scale turns the screen height into canvas units, in which heights, spacing
    // and top_ are kept.
    return own ? own->screenRect().height / own->scaleFactor() : 0.0f;
}

float RecyclingList::measure(const GameObject& cell) const {
    float height = 0.0f;
    if (auto* layout = cell.getComponent<LayoutElement>(); layout && layout->preferredHeight >= 0.0f)
        height = layout->preferredHeight;
    else if (auto* rect = cell.getComponent<RectTransform>())
        height = rect->sizeDelta.y;
    return height >= 0.0f ? height : 0.0f;  // NaN too
}

// The caller must have checked that the cell source is live. Data goes in before the height is
// measured, since filling a cell may change its preferred height.
RecyclingList::Cell RecyclingList::acquire(int index) {
    GameObject& object = cellSource_.get()->getObject(index);
    RectTransform* parent = content.get();
    object.transform().setParent(parent ? &parent->transform() : &transform(), false);
    if (ScrollDataSource* data = dataSource_.get()) data->provideData(object, index);
    return {index, Ref<GameObject>(&object), measure(object)};
}

void RecyclingList::release(const Cell& cell) {
    ScrollCellSource* source = cellSource_.get();
    if (GameObject* object = cell.object.get(); source && object) source->returnObject(*object);
}

// The gap after the last cell is taken off again: top_ -20, heights 50 and 30 and spacing 10 give
// 70.
float RecyclingList::bottomOfCells() const {
    float bottom = top_;
    for (const Cell& c : cells_) bottom += c.height + spacing;
    return cells_.empty() ? bottom : bottom - spacing;
}

// With a view of 100, three rows of 50 and no spacing or padding, top_ -70 first drops row 0 and
// becomes -20. Row 2 then ends at 80, so the cells shift down by 20 and 20 is returned.
float RecyclingList::settle() {
    float shift = 0.0f;
    float view = viewHeight();
    // Each pass adds or drops one cell or shifts once, so the bound only guards against broken heights.
    std::size_t passes = 4 * static_cast<std::size_t>(totalCount_) + 64;
    while (cellSource_.get() && !cells_.empty() && passes-- > 0) {
        // One cell is kept whatever its position, because its index and place anchor the rows
        // added next to it.
        if (cells_.size() > 1 && top_ + cells_.front().height < 0.0f) {
            top_ += cells_.front().height + spacing;
            release(cells_.front());
            cells_.pop_front();
            continue;
        }
        float bottom = bottomOfCells();
        if (cells_.size() > 1 && bottom - cells_.back().height > view) {
            release(cells_.back());
            cells_.pop_back();
            continue;
        }
        // A row is added only if its top would lie inside the view, the same edge the drop test
        // uses, so it is not dropped again on the next pass.
        if (bottom + spacing < view && cells_.back().index + 1 < totalCount_) {
            cells_.push_back(acquire(cells_.back().index + 1));
            continue;
        }
        if (top_ - spacing > 0.0f && cells_.front().index > 0) {
            cells_.push_front(acquire(cells_.front().index - 1));
            top_ -= cells_.front().height + spacing;
            continue;
        }
        float wanted = top_;
        if (cells_.back().index == totalCount_ - 1 && bottom + paddingBottom < view)
            wanted += view - (bottom + paddingBottom);
        // The top limit is applied last and so wins: rows too short to fill the view rest at
        // paddingTop, not against the bottom.
        if (cells_.front().index == 0 && wanted > paddingTop) wanted = paddingTop;
        if (wanted == top_) break;
        shift += wanted - top_;
        top_ = wanted;
    }
    place();
    return shift;
}

void RecyclingList::place() {
    float y = top_;
    for (const Cell& c : cells_) {
        if (GameObject* object = c.object.get())
            if (auto* rect = object->getComponent<RectTransform>()) {
                // Anchored to the parent's top edge at full width; y points up there, hence the
                // negated offset.
                rect->anchorMin = {0.0f, 1.0f};
                rect->anchorMax = {1.0f, 1.0f};
                rect->pivot = {0.5f, 1.0f};
                rect->anchoredPosition = {0.0f, -y};
                rect->sizeDelta = {0.0f, c.height};
            }
        // A destroyed cell still takes up its height, so the rows below it do not jump.
        y += c.height + spacing;
    }
}

void RecyclingList::clearCells() {
    animating_ = false;
    if (!cellSource_.get()) return;  // cells that cannot go back stay where they are
    // The cells are moved out first, so code run by returnObject() already sees an empty list.
    std::deque<Cell> leaving = std::move(cells_);
    cells_.clear();
    for (const Cell& c : leaving) release(c);
    top_ = paddingTop;
}

void RecyclingList::refillCells(int startIndex) {
    clearCells();
    if (totalCount_ == 0 || !cellSource_.get()) return;
    int start = math::clamp(startIndex, 0, totalCount_ - 1);
    // Only row 0 has the top padding above it. For a row near the end, settle() pulls the cells
    // down and adds earlier rows above.
    top_ = start == 0 ? paddingTop : 0.0f;
    cells_.push_back(acquire(start));
    settle();
}

void RecyclingList::refillCellsFromEnd() {
    clearCells();
    if (totalCount_ == 0 || !cellSource_.get()) return;
    cells_.push_back(acquire(totalCount_ - 1));
    top_ = viewHeight() - paddingBottom - cells_.back().height;
    settle();
}

void RecyclingList::refreshCells() {
    if (!cellSource_.get()) return;
    if (cells_.empty()) {
        refillCells(0);
        return;
    }
    while (!cells_.empty() && cells_.back().index >= totalCount_) {
        release(cells_.back());
        cells_.pop_back();
    }
    // All shown rows are gone, so the new end of the list is the nearest place to show.
    if (cells_.empty()) {
        refillCellsFromEnd();
        return;
    }
    ScrollDataSource* data = dataSource_.get();
    for (Cell& c : cells_) {
        GameObject* object = c.object.get();
        if (!object) continue;
        if (data) data->provideData(*object, c.index);
        c.height = measure(*object);
    }
    settle();
}

float RecyclingList::scrollBy(float distance) {
    if (cells_.empty() || distance == 0.0f || !cellSource_.get()) return 0.0f;
    top_ -= distance;
    // What settle() pushed back was not travelled: in the example there, scrollBy(70) from the
    // start returns 50.
    return distance - settle();
}

float RecyclingList::averageStep() const {
    float sum = 0.0f;
    for (const Cell& c : cells_) sum += c.height;
    return (cells_.empty() ? 0.0f : sum / static_cast<float>(cells_.size())) + spacing;
}

// With row 10 first at -20 and an average step of 60, row 7 is estimated at -20 - 3 * 60 = -200.
float RecyclingList::offsetOf(int index) const {
    if (cells_.empty()) return 0.0f;
    if (index < cells_.front().index) return top_ - static_cast<float>(cells_.front().index - index) * averageStep();
    float y = top_;
    for (const Cell& c : cells_) {
        if (c.index == index) return y;
        y += c.height + spacing;
    }
    return y + static_cast<float>(index - cells_.back().index - 1) * averageStep();
}

void RecyclingList::scrollToCell(int index, float speed) {
    // The negated test turns away a NaN speed too.
    if (totalCount_ == 0 || !(speed > 0.0f)) return;
    targetIndex_ = math::clamp(index, 0, totalCount_ - 1);
    speed_ = speed;
    animating_ = true;
}

void RecyclingList::scrollToCellWithinTime(int index, float seconds) {
    if (seconds <= 0.0f) {
        refillCells(index);
        return;
    }
    if (totalCount_ == 0) return;
    float distance = std::fabs(offsetOf(math::clamp(index, 0, totalCount_ - 1)));
    if (distance < kArrived) return;
    scrollToCell(index, distance / seconds);
}

void RecyclingList::update() {
    if (!animating_) return;
    // Measured anew on each update, so an estimated distance corrects itself as real cells near
    // the target come in.
    float remaining = offsetOf(targetIndex_);
    if (std::fabs(remaining) < kArrived || cells_.empty()) {
        animating_ = false;
        return;
    }
    float step = speed_ * runtime().clock().unscaledDeltaTime();
    float moved = scrollBy(remaining > 0.0f ? std::min(remaining, step) : std::max(remaining, -step));
    // The step test keeps a frame of zero length from ending the animation.
    if (std::fabs(moved) < 1e-4f && step > 0.0f) animating_ = false;  // held at an end of the list
}

float RecyclingList::verticalNormalizedPosition() const {
    if (cells_.empty()) return 0.0f;
    float view = viewHeight();
    // The end is tested before the start, so a list that fits entirely gives 1.
    if (cells_.back().index == totalCount_ - 1 && bottomOfCells() + paddingBottom <= view + kArrived) return 1.0f;
    if (cells_.front().index == 0 && top_ >= paddingTop - kArrived) return 0.0f;
    float step = averageStep();
    // Ten rows of 50 with spacing 10 and no padding make 590. With row 2 first at -30, 150 is
    // scrolled, and a view of 290 gives 150 / 300 = 0.5.
    float contentHeight = paddingTop + static_cast<float>(totalCount_) * step - spacing + paddingBottom;
    float scrolled = paddingTop + static_cast<float>(cells_.front().index) * step - top_;
    return contentHeight > view ? math::clamp01(scrolled / (contentHeight - view)) : 1.0f;
}

void RecyclingList::onBeginDrag(PointerEventData&) { animating_ = false; }

// The drag arrives in screen units; the wheel step below is already in canvas units and needs no
// scaling.
void RecyclingList::onDrag(PointerEventData& event) { scrollBy(event.delta.y / scale()); }

void RecyclingList::onScroll(PointerEventData& event) { scrollBy(-event.scrollDelta.y * scrollSensitivity); }

}  // namespace engine
