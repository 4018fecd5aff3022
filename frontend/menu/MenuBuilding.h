#pragma once
// The pack manager of scene "Menu": the player's local map packs in numbered slots. It serves both lists of pack
// cells, and selects, creates, renames, deletes and opens packs and copies a published pack's share code.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "frontend/PackMapList.h"
#include "frontend/menu/CellSource.h"

namespace frontend {

class MapPackSlot;
class MenuEditMap;

class MenuBuilding : public engine::Behaviour, public CellSource {
public:
    using SaveDataSlot = frontend::SaveDataSlot;
    using SlotSave = frontend::SlotSave;

    // The pack manager that woke last; absent once it is destroyed.
    static engine::Ref<MenuBuilding> _MenuBuilding;

    engine::Ref<engine::GameObject> ButtonPublic;       // publish the selected pack
    engine::Ref<engine::GameObject> ButtonPublicShare;  // copy its share code
    engine::Ref<engine::Text> ErrorText;                // the text of the menu's error page
    engine::Ref<MenuEditMap> _MenuEditMap;
    engine::Ref<engine::GameObject> item;  // the pack cell template
    engine::Ref<engine::RecyclingList> PackList;
    engine::Ref<engine::RecyclingList> PackListEdit;  // the second list of pack cells
    engine::Ref<engine::InputField> PackName;         // the name field of the create page
    engine::Ref<engine::InputField> PackRename;
    engine::Ref<engine::GameObject> TargetMapPack;  // the selected pack's panel
    engine::Ref<engine::Text> mapName;              // its title
    std::int32_t m_BuiCount = 0;
    std::int32_t m_BuiCountSave = 0;
    engine::Ref<MapPackSlot> Target;

    ENGINE_REFLECT(MenuBuilding, ButtonPublic, ButtonPublicShare, ErrorText, _MenuEditMap, item, PackList, PackListEdit,
                   PackName, PackRename, TargetMapPack, mapName)

    // Becomes `_MenuBuilding`, listens to player-record updates, takes its operations as messages of their names.
    void awake() override;
    // SlotGeneration, with a refill when the pack list is shown.
    void start() override;
    void onDestroy() override;

    // The pack list's length becomes the stored record's `MapsSlotCount` (unchanged when none reads).
    void SlotGeneration();
    // On a player-record update while the pack list is shown: SlotGeneration and a refill.
    void UpdatePlayerDate();
    // When the slot count changed since the last call, the pack list takes it and is refilled.
    void UpdateMapPack();
    // The second list shows every slot.
    void EditPack();

    // Selects a pack cell: an empty slot opens the create page, a pack shows its panel with the publish or the
    // share button.
    void OpenMapPack(MapPackSlot* cell);
    void CenselPackTarget();
    // Each of these does nothing without a selection (or with an empty name field).
    void CreatePack();
    void EditName();
    void RemoveSlot();
    void EditSlot();
    // Copies the share code of the selected pack and flashes the menu's hint; nothing (with a warning) when its
    // server id is no int.
    void MapShare();

    // Publishes the selected pack when the checks pass; the chain below runs for the slot selected now, even if
    // the selection changes while it runs.
    void SavePackServer();
    // Chain step 1: the pack itself; its reply "<year>|<month>" keys the maps. Anything else ends the chain with
    // the error page.
    engine::Coroutine SavePackBD(std::int32_t slot, SaveDataSlot maps);
    // Chain step 2: every map, in order; the first failure ends the chain with the error page.
    engine::Coroutine PostSave(std::int32_t slot, SaveDataSlot maps, std::string Year, std::string Month);
    // Chain step 3: the closing call; its reply, the pack's server id, is stored when it is a decimal int and
    // the maps' published copies are updated. Any other reply shows the error page and changes nothing.
    engine::Coroutine EndSave(std::int32_t slot, SaveDataSlot maps);
    // Buys a pack slot with money: nothing is sent below 200.
    void BuySlot();
    engine::Coroutine AddSlot();

    // Money the record must hold before a slot is asked for; the back end sets the price.
    static constexpr std::int32_t kSlotPriceThreshold = 200;

private:
    void redrawPackCells();
    void showError(const std::string& text);
    engine::Event<>::Handle playerHandle_ = 0;
};

}  // namespace frontend
