/*
 * Places cells by counting only the children it takes, so an inactive child or one without a
 * RectTransform leaves no gap.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::arrange() {
    int perRow = columns < 1 ? 1 : columns;
    int placed = 0;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        auto* rect = object.getComponent<RectTransform>();
        if (!rect || !object.activeSelf()) continue;
        int column = placed % perRow;
        int row = placed / perRow;
        rect->anchorMin = {0.0f, 1.0f};
        rect->anchorMax = {0.0f, 1.0f};
        rect->pivot = {0.0f, 1.0f};
        rect->sizeDelta = cellSize;
        // Rows go down, hence the negative y. With 3 columns, 100 x 100 cells and spacing 10, the
        // fifth cell lands at (110, -110).
        rect->anchoredPosition = {static_cast<float>(column) * (cellSize.x + spacing.x),
                                  -static_cast<float>(row) * (cellSize.y + spacing.y)};
        ++placed;
    }
}

}  // namespace engine
