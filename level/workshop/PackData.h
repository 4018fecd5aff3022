#pragma once
// A published pack as the back end lists it, and the keys of the pack cache in the preference store: the workshop
// and the speed-run screen download a pack into the cache, the play loader reads it from there.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace level {

struct PackData {
    std::int32_t id = 0;        // the server id, which the share code carries
    std::string PlayerID;       // the owner's account id
    std::int32_t SlotPack = 0;  // the owner's local slot it was published from
    std::string PlayerName;
    std::string NamePack;   // may hold colour tags
    std::string MapsJson;   // the pack map list: map ids and names in play order
    std::int32_t Time = 0;  // the version stamp, only compared for equality
    std::int32_t Year = 0;  // sent back with every map download
    std::string Month;      // sent back with every map download
    float MapScore = 0;     // the grade, 0 to 5
    std::int32_t PlayCount = 0;
    ENGINE_REFLECT(PackData, id, PlayerID, SlotPack, PlayerName, NamePack, MapsJson, Time, Year, Month, MapScore,
                   PlayCount)
};

// The list replies, wrapped under "PackData".
struct PackDataList {
    std::vector<level::PackData> PackData;
    ENGINE_REFLECT(PackDataList, PackData)
};

// The cache keys of one pack K (owner id, "|", slot): K holds the pack record once all its maps are stored.
struct PackCacheKeys {
    static constexpr const char* MapKeyTarget = "MapKeyTarget";  // text: K of the pack to play
    static constexpr const char* GameMode = "GameMode";          // text: "Workshop" or "Speedrun" for a cached pack

    std::string Pack;       // K
    std::string StartSlot;  // K|StartSlot, int: the index of the map to play next

    static PackCacheKeys of(const PackData& pack);
    static PackCacheKeys of(std::string packKey);
    // K|<M>Save: the map record of map M.
    std::string mapSave(std::int32_t mapId) const;
    // K|<M>SaveDialogs: its dialogue record.
    std::string mapDialogs(std::int32_t mapId) const;
};

}  // namespace level
