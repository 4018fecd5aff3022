#pragma once
// The cell source protocol the game's lists share: a stack of returned cells, reused before new ones are made;
// a returned cell is sent the message "ScrollCellReturn" (no receiver needed), deactivated, put back under
// its home and pooled; a cell is filled by sending it "ScrollCellIndex" with the row index (an int).

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ScrollCellSource.h"
#include "engine/ui/ScrollDataSource.h"

namespace engine {

class Transform;

class ScrollCellPool : public ScrollCellSource, public ScrollDataSource {
public:
    // make builds a new cell (an instance of the cell template); home is where pooled cells wait.
    ScrollCellPool(std::function<GameObject&()> make, Transform& home);

    // The most recently returned cell still alive, activated, or a new one.
    GameObject& getObject(int index) override;
    void returnObject(GameObject& cell) override;
    void provideData(GameObject& cell, int index) override;

    std::size_t pooledCount() const { return pool_.size(); }

private:
    std::function<GameObject&()> make_;
    Transform& home_;
    std::vector<Ref<GameObject>> pool_;
};

}  // namespace engine
