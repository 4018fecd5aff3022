#pragma once
// The preference keys of the local map packs: per pack slot S its name, map list and server id, per map M of it
// its name, record, dialogue record, start-and-exit flag and the two copies last published; and the keys through
// which the menu tells the editor what to open.

#include <cstdint>
#include <string>

#include "level/map/MapKeys.h"

namespace frontend {

struct PackKeys {
    static constexpr const char* MapPackTarget = "MapPackTarget";  // int: the slot shown and edited
    static constexpr const char* TargetMapID = "TargetMapID";      // int: the map selected in it
    static constexpr const char* GameMode = "GameMode";            // text: "Building" when the editor opens

    std::string MapPackTargetName;  // "<S>MapPackTargetName": the name; empty: no pack
    std::string MapsData;           // "<S>MapsData": the pack map list JSON
    std::string BDID;               // "<S>BD-ID": the server id after a publish

    static PackKeys of(std::int32_t slot);
};

struct PackMapKeys : level::MapKeys {
    std::string Name;             // "<S>Map-<M>Name"
    std::string SaveLast;         // "<S>Map-<M>SaveLast"
    std::string SaveDialogsLast;  // "<S>Map-<M>SaveDialogsLast"

    static PackMapKeys of(std::int32_t slot, std::int32_t mapId);
};

}  // namespace frontend
