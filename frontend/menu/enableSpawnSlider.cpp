/*
 * Refills the recycling list on the same object at each enabling; without such a list nothing
 * happens.
 */
#include "frontend/menu/enableSpawnSlider.h"

#include "engine/ui/RecyclingList.h"

namespace frontend {

void enableSpawnSlider::onEnable() {
    if (auto* list = getComponent<engine::RecyclingList>()) list->refillCells();
}

}  // namespace frontend
