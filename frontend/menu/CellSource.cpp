/*
 * Gives recycling lists their cells by forwarding the list's requests to a cell pool.
 * setCellTemplate has to run before serveList, because it creates the pool that the three
 * forwarding methods use without a check.
 */
#include "frontend/menu/CellSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/resources/ObjectCloner.h"

namespace frontend {

void CellSource::setCellTemplate(engine::GameObject* item, engine::Transform& home) {
    engine::Ref<engine::GameObject> source(item);
    engine::Transform* homeTransform = &home;
    // The template is captured as a Ref, so one destroyed later reads as null and the empty cell
    // takes over. The home is captured as a plain pointer and has to outlive the pool.
    pool_ = std::make_unique<engine::ScrollCellPool>(
        [source, homeTransform]() -> engine::GameObject& {
            engine::GameObject* made =
                source ? engine::resources::ObjectCloner::clone(*source, homeTransform) : nullptr;
            if (!made) {
                engine::Log::error("a list cell could not be made from its template; an empty cell stands in");
                made = &homeTransform->gameObject().scene().createObject("Cell", homeTransform);
            }
            made->setActive(true);
            return *made;
        },
        home);
}

void CellSource::serveList(engine::RecyclingList& list, int count) {
    if (!pool_) {
        engine::Log::error("a list was given a cell source without a cell template");
        return;
    }
    list.setCellSource(this);
    list.setDataSource(this);
    list.setTotalCount(count);
}

engine::GameObject& CellSource::getObject(int index) { return pool_->getObject(index); }

void CellSource::returnObject(engine::GameObject& cell) { pool_->returnObject(cell); }

void CellSource::provideData(engine::GameObject& cell, int index) { pool_->provideData(cell, index); }

}  // namespace frontend
