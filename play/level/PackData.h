#pragma once
// The published pack being played, as the loader reads it from the pack cache (the JSON stored under the pack's
// key): its server id, its version stamp and its ordered map list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/Reflect.h"

namespace play {

struct PackData {
    std::int32_t id = 0;
    std::int32_t Time = 0;
    std::string MapsJson;  // the map list, a SaveDataSlot record
    ENGINE_REFLECT(PackData, id, Time, MapsJson)
};

struct SlotSave {
    std::int32_t mapID = 0;
    ENGINE_REFLECT(SlotSave, mapID)
};

struct SaveDataSlot {
    std::vector<SlotSave> slotSave;
    ENGINE_REFLECT(SaveDataSlot, slotSave)
};

struct CachedPack {
    PackData Data;
    SaveDataSlot SavingMapData;
};

// The pack cached under the key with its map list; absent, with the error logged, when the key holds nothing or
// either record does not read.
std::optional<CachedPack> readCachedPack(const engine::prefs::PreferenceStore& store, const std::string& key);

}  // namespace play
