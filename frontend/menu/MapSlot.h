#pragma once
// One map cell of the open pack's map list. Dragged, it floats above the list while a placeholder shows where it
// will land among the cells; dropped, it takes that place and the pack's map list follows the new order.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerHandler.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace frontend {

class MapSlot : public engine::Behaviour, public engine::PointerHandler {
public:
    // The tag of map cells among the other children of their parent.
    static constexpr const char* kCellTag = "Take";

    std::int32_t ID = 0;  // its map id
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Image> fon;
    engine::Color Aktiv;
    engine::Color DeAktiv;
    engine::Ref<engine::Image> ImageSprite;
    engine::Sprite AktivSprite;             // the map has a record
    engine::Sprite DeAktivSprite;           // it has none
    engine::Ref<engine::Transform> Parent;  // the cells' parent
    engine::Ref<engine::Transform> Canvas;  // where a dragged cell floats
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> clon_previev;  // the drop placeholder while dragged

    ENGINE_REFLECT(MapSlot, ID, textName, fon, Aktiv, DeAktiv, ImageSprite, AktivSprite, DeAktivSprite, Parent, Canvas,
                   button, image)

    // Takes "ScrollCellIndex" from a list and "MapSlotTarget" from its button.
    void awake() override;

    // Shows map idx of the open pack, giving it its default name "Map-<idx>" when it has none.
    void ScrollCellIndex(int idx);
    // Selects this map in the map list.
    void MapSlotTarget();
    void show(std::int32_t id, const std::string& name);
    std::string shownName() const;
    void paint(bool selected);

    unsigned pointerEvents() const override { return BeginDrag | Drag | EndDrag; }
    void onBeginDrag(engine::PointerEventData& event) override;
    void onDrag(engine::PointerEventData& event) override;
    void onEndDrag(engine::PointerEventData& event) override;

    // Where the dragged cell lands among the children of Parent: the index of the nearest map cell (the
    // placeholder aside), child 0 to begin with; 1 when that is child 0, so a drop never goes before the first.
    std::size_t dropIndex() const;

private:
    void setTouchable(bool touchable);
};

}  // namespace frontend
