#pragma once
// The map list of the open pack in scene "Menu": one cell per map in play order, before the add button. It
// selects, adds, removes and reorders maps, opens one in the editor and hands one to the preview.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "frontend/PackMapList.h"

namespace frontend {

class MapSlot;

class MenuEditMap : public engine::Behaviour {
public:
    // The pack map list JSON under "<slot>MapsData", in play order.
    using SlotSave = ::frontend::SlotSave;
    using SaveDataSlot = ::frontend::SaveDataSlot;

    // The map list that woke last; absent once it is destroyed.
    static engine::Ref<MenuEditMap> menuEditMap;

    engine::Ref<engine::GameObject> EditMapButton;
    engine::Ref<engine::GameObject> RemoveMapButton;
    engine::Ref<engine::Transform> contener;  // the cells' parent; its last child is the add button
    engine::Ref<engine::GameObject> slotAdd;  // the map cell template
    engine::Ref<MapSlot> MapSlotTarget;
    std::int32_t IDLastCreateMap = 0;  // the highest map id seen since the scene started
    std::vector<engine::Ref<engine::GameObject>> slotsInstantiate;
    SaveDataSlot Saving;

    ENGINE_REFLECT(MenuEditMap, EditMapButton, RemoveMapButton, contener, slotAdd)

    // Becomes `menuEditMap` and takes its operations as messages of their names.
    void awake() override;

    // A pack map list text; an empty list, with an error when the text is not empty, when it does not read.
    static SaveDataSlot readMapList(std::string_view text);

    // Rebuilds the cells from the open pack's stored map list.
    void PackGeneration();
    void OpenMapPack(MapSlot* cell);
    void ClearTargetMap();
    // Appends a map with the next id, the blank map record and no data left from an earlier map of that id.
    void AddLevel();
    // Removes the selected map from the list; its dialogue record stays stored.
    void RemoveMap();
    // Opens the selected map in the editor.
    void EditMap();
    // Hands the selected map's record to the preview, unless it is empty.
    void PrevievMap();

    // The map list of the cells under parent in child order (entry: the cell's id and shown name), leaving out
    // the cell left out and destroyed ones; stored as the open pack's map list.
    void storeCellOrder(const engine::Transform& parent, const MapSlot* leftOut = nullptr);

private:
    engine::GameObject* makeCell(std::size_t siblingIndex);
    void showSelectionButtons(bool shown);
};

}  // namespace frontend
