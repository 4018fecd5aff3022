#pragma once
// The map list of a local pack, as stored under "<S>MapsData" and as a published pack carries it in `MapsJson`:
// the pack's maps in play order, each with its id and name.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace frontend {

struct SlotSave {
    std::int32_t mapID = 0;
    std::string mapName;
    ENGINE_REFLECT(SlotSave, mapID, mapName)
};

struct SaveDataSlot {
    std::vector<SlotSave> slotSave;
    ENGINE_REFLECT(SaveDataSlot, slotSave)
};

}  // namespace frontend
