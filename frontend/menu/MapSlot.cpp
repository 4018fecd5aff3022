/*
 * Fills a map cell from the stored preferences and lets the player drag it to a new place among
 * its siblings. Name and picture come from the keys of the pack stored under MapPackTarget, so
 * that pack has to be chosen before a cell is filled. A drag lifts the cell out to Canvas, keeps a
 * placeholder clone at dropIndex() while the pointer moves, then puts the cell back at that index
 * and has MenuEditMap store the new order.
 */
#include "frontend/menu/MapSlot.h"

#include <any>

#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/ObjectCloner.h"
#include "engine/text/NumberText.h"
#include "engine/ui/RectTransform.h"
#include "frontend/menu/MenuEditMap.h"
#include "frontend/menu/PackKeys.h"

namespace frontend {
namespace {

// Rect cells are measured flat, with z at 0, so depth adds nothing to the distances dropIndex()
// compares.
engine::Vector3 placeOf(const engine::Transform& transform) {
    if (auto* rect = transform.gameObject().getComponent<engine::RectTransform>()) {
        engine::Vector2 pivot = rect->position();
        return {pivot.x, pivot.y, 0.0f};
    }
    return transform.position();
}

}  // namespace

void MapSlot::awake() {
    // The payload has to be exactly an int: std::any_cast throws std::bad_any_cast on another type
    // or an empty value.
    onMessage("ScrollCellIndex", [this](const std::any& idx) { ScrollCellIndex(std::any_cast<int>(idx)); });
    onMessage("MapSlotTarget", [this](const std::any&) { MapSlotTarget(); });
}

void MapSlot::ScrollCellIndex(int idx) {
    auto& store = engine::prefs::Preferences::store();
    std::int32_t pack = store.getInt(PackKeys::MapPackTarget);
    PackMapKeys keys = PackMapKeys::of(pack, idx);
    std::string name = store.getString(keys.Name);
    // An empty name counts as none: showing cell 3 for the first time stores "Map-3", so filling a
    // cell can write to the preferences.
    if (name.empty()) {
        name = "Map-" + engine::text::intText(idx);
        store.setString(keys.Name, name);
    }
    show(idx, name);
    if (engine::Image* picture = ImageSprite.get())
        picture->sprite = store.getString(keys.Save).empty() ? DeAktivSprite : AktivSprite;
}

void MapSlot::show(std::int32_t id, const std::string& name) {
    ID = id;
    if (engine::Text* label = textName.get()) label->text = name;
}

std::string MapSlot::shownName() const { return textName ? textName->text : std::string(); }

void MapSlot::paint(bool selected) {
    if (engine::Image* background = fon.get()) background->color = selected ? Aktiv : DeAktiv;
}

void MapSlot::MapSlotTarget() {
    if (MenuEditMap* list = MenuEditMap::menuEditMap.get()) list->OpenMapPack(this);
}

void MapSlot::setTouchable(bool touchable) {
    if (engine::Button* b = button.get()) b->setInteractable(touchable);
    if (engine::Image* i = image.get()) i->raycastTarget = touchable;
}

void MapSlot::onBeginDrag(engine::PointerEventData&) {
    if (engine::Transform* floating = Canvas.get()) {
        if (auto* rect = getComponent<engine::RectTransform>())
            rect->setParent(floating->gameObject().getComponent<engine::RectTransform>());
        else
            transform().setParent(floating);
    }
    setTouchable(false);
}

void MapSlot::onDrag(engine::PointerEventData& event) {
    if (auto* rect = getComponent<engine::RectTransform>()) rect->setPosition(event.position);
    engine::Transform* parent = Parent.get();
    if (!parent) return;
    // Cloned on the first move only, when onBeginDrag has already turned the cell's hits off;
    // later moves just shift the clone.
    if (!clon_previev) {
        clon_previev = engine::resources::ObjectCloner::clone(gameObject(), parent);
        // The placeholder only marks the place: it takes no drag of its own.
        if (engine::GameObject* placeholder = clon_previev.get())
            if (auto* copy = placeholder->getComponent<MapSlot>()) copy->setEnabled(false);
    }
    if (engine::GameObject* placeholder = clon_previev.get()) placeholder->transform().setSiblingIndex(dropIndex());
}

void MapSlot::onEndDrag(engine::PointerEventData&) {
    if (engine::GameObject* placeholder = clon_previev.get()) runtime().destroy(placeholder);
    clon_previev = nullptr;
    setTouchable(true);
    engine::Transform* parent = Parent.get();
    if (!parent) return;
    // Taken before the cell goes back under Parent: as a child it would be its own nearest
    // candidate, at distance 0.
    std::size_t index = dropIndex();
    if (auto* rect = getComponent<engine::RectTransform>())
        rect->setParent(parent->gameObject().getComponent<engine::RectTransform>());
    else
        transform().setParent(parent);
    transform().setSiblingIndex(index);
    if (MenuEditMap* list = MenuEditMap::menuEditMap.get()) list->storeCellOrder(*parent);
}

// With map cells at heights 0, 100 and 200, a cell dragged to 180 is 180, 80 and 20 away and gets
// index 2; one at 30 is nearest to child 0 and gets 1.
std::size_t MapSlot::dropIndex() const {
    const engine::Transform* parent = Parent.get();
    if (!parent || parent->childCount() == 0) return 1;
    engine::Vector3 here = placeOf(transform());
    std::size_t best = 0;
    float bestDistance = engine::Vector3::distance(placeOf(*parent->getChild(0)), here);
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        const engine::Transform& child = *parent->getChild(i);
        const engine::GameObject& object = child.gameObject();
        // The placeholder marks the answer; it is no candidate itself.
        if (!object.isAlive() || !object.compareTag(kCellTag) || &object == clon_previev.get()) continue;
        float distance = engine::Vector3::distance(placeOf(child), here);
        // The comparison is strict, so of two equally near cells the one with the lower index
        // wins.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best == 0 ? 1 : best;
}

}  // namespace frontend
