#pragma once
// The workshop page of scene "Menu": the packs players published, ten to a page, or one pack looked up by its
// server id (a share code followed from the chat). Opening a pack downloads its maps and dialogue records into the
// pack cache, or reuses the cached copy of the same version, counts a play and shows the first map in the preview;
// playing it hands the cached pack to scene "Play".

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "frontend/PackMapList.h"
#include "level/workshop/PackData.h"

namespace frontend {

class MapWorkshopSlot;

class WorkshopLoad : public engine::Behaviour {
public:
    using PackData = level::PackData;
    using SaveDataJSON = level::PackDataList;
    using SaveDataSlot = frontend::SaveDataSlot;
    using SlotSave = frontend::SlotSave;

    // The workshop page that woke last; absent once it is destroyed.
    static engine::Ref<WorkshopLoad> APIworkshopLoad;

    // Scene values.
    engine::Ref<engine::GameObject> MapNotFound;      // no pack matched
    engine::Ref<engine::Text> Name;                   // the opened pack's title
    engine::Ref<engine::Transform> Contener;          // parent of the cells
    engine::Ref<engine::GameObject> MapWorkshopSlot;  // the cell template
    engine::Ref<engine::GameObject> NextBytton;
    engine::Ref<engine::GameObject> BackBytton;
    std::int32_t countLoad = 10;  // the page size

    // Run-time values.
    std::vector<engine::Ref<engine::GameObject>> Slots;  // the cells made
    std::int32_t List = 0;                               // the page's offset
    engine::Ref<frontend::MapWorkshopSlot> TargetSlot;   // the opened cell
    SaveDataJSON Saving;                                 // the listed packs
    SaveDataSlot SavingMapData;                          // the opened pack's map list

    ENGINE_REFLECT(WorkshopLoad, MapNotFound, Name, Contener, MapWorkshopSlot, NextBytton, BackBytton, countLoad)

    // Becomes `APIworkshopLoad`; takes "LoadWorkshopMap", "Next", "Back", "WorkshopPlay" and "MapShare" as messages.
    void awake() override;

    // Loads the page at `List`.
    void LoadWorkshopMap();
    void Next();
    // Back one page, never before the first.
    void Back();
    // Looks one pack up by its server id (decimal text) and shows it alone; the chat calls it for a share code.
    void workshopLoadShat(const std::string& id);
    // Opens a listed pack: from the cache when it holds this version, else by downloading it.
    void OpenSlot(frontend::MapWorkshopSlot* cell);
    // Plays the opened pack from its first map in scene "Play".
    void WorkshopPlay();
    // Copies the opened pack's share code.
    void MapShare();
    // Shows a map record in the menu preview; an empty record shows nothing.
    void PrevievMap(const std::string& record);

    // One page from `offset` of `size` packs (one more is asked for, to know whether "next" applies), or the pack
    // whose id is MapID. A load started later supersedes it: its reply is then dropped.
    engine::Coroutine workshopLoad(std::int32_t offset, std::int32_t size, std::string MapID);
    // Downloads the opened pack's maps and dialogue records into the cache; its record is written under the pack
    // key only when every map came, so a failed download is done again on the next open.
    engine::Coroutine LoadMapsData(PackData pack);

private:
    void clearCells();
    void showFirstMap(const level::PackCacheKeys& keys);
    void openPlayPage();

    std::int32_t pageLoads_ = 0;  // counts started page loads, so a superseded reply is known
};

}  // namespace frontend
