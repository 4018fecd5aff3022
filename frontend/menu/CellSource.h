#pragma once
// The cell source the menu's recycling lists share (pack cells, console lines, leaderboards, workshop rows): cells
// are copies of a template object of the scene, taken from a stack of returned cells before new ones are made. A
// returned cell hears "ScrollCellReturn" (no receiver needed), is deactivated and waits under its home; a shown
// cell hears "ScrollCellIndex" with its row (an int). A behaviour that serves lists derives from it, so a list
// drops it once the behaviour is destroyed.

#include <memory>

#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollCellPool.h"

namespace frontend {

class CellSource : public engine::ScrollCellSource, public engine::ScrollDataSource {
public:
    // Cells become copies of item (an empty object stands in, with an error, when it is gone); returned ones wait
    // under home.
    void setCellTemplate(engine::GameObject* item, engine::Transform& home);
    // Makes this the list's cell and data source with `count` rows; the cells follow at the list's next refill.
    // Refused, with an error, before setCellTemplate.
    void serveList(engine::RecyclingList& list, int count);

    // A pooled cell or a new copy of the template.
    engine::GameObject& getObject(int index) override;
    void returnObject(engine::GameObject& cell) override;
    void provideData(engine::GameObject& cell, int index) override;

private:
    std::unique_ptr<engine::ScrollCellPool> pool_;
};

}  // namespace frontend
