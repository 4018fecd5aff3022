/*
 * Keeps returned cells on a stack for reuse and talks to them by messages, so it needs no
 * knowledge of their components. The home transform is held by reference and must outlive the
 * pool.
 */
#include "engine/ui/ScrollCellPool.h"

#include "engine/core/GameObject.h"

namespace engine {

ScrollCellPool::ScrollCellPool(std::function<GameObject&()> make, Transform& home)
    : make_(std::move(make)), home_(home) {}

GameObject& ScrollCellPool::getObject(int) {
    while (!pool_.empty()) {
        GameObject* cell = pool_.back().get();
        pool_.pop_back();
        if (!cell) continue;  // destroyed while pooled
        cell->setActive(true);
        return *cell;
    }
    // Reached once no pooled cell is left alive.
    return make_();
}

void ScrollCellPool::returnObject(GameObject& cell) {
    cell.sendMessage("ScrollCellReturn");
    cell.setActive(false);
    cell.transform().setParent(&home_, false);
    pool_.emplace_back(&cell);
}

void ScrollCellPool::provideData(GameObject& cell, int index) { cell.sendMessage("ScrollCellIndex", index); }

}  // namespace engine
