#pragma once
// The preference keys of one map: "<slot>Map-<id>Save" (map record), "<slot>Map-<id>SaveDialogs" (dialogue record)
// and "<slot>Map-<id>ExitEndStart" (1 when the map has a start and an exit).

#include <cstdint>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace level {

struct MapKeys {
    std::string Save;
    std::string SaveDialogs;
    std::string ExitEndStart;

    static MapKeys of(std::int32_t slot, std::int32_t mapId);
    // The keys of the map the menu chose: the ints "MapPackTarget" (slot) and "TargetMapID" (0 when absent).
    static MapKeys current(const engine::prefs::PreferenceStore& store);
};

}  // namespace level
