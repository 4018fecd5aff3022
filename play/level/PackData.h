#pragma once
// The published pack being played, as the loader reads it from the pack cache (the JSON stored under the pack's
// key), with its ordered map list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/Reflect.h"
#include "level/workshop/PackData.h"

namespace play {

using PackData = level::PackData;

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
