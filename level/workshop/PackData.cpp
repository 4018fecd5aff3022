/*
 * Builds a pack's cache keys by appending to one base key: owner "abc" with slot 2 and map 7 gives
 * "abc|2|7Save".
 */
#include "level/workshop/PackData.h"

#include "engine/text/NumberText.h"

namespace level {

PackCacheKeys PackCacheKeys::of(const PackData& pack) {
    return of(pack.PlayerID + "|" + engine::text::intText(pack.SlotPack));
}

PackCacheKeys PackCacheKeys::of(std::string packKey) {
    PackCacheKeys keys;
    // Has to come before the move below, which gives up packKey's text.
    keys.StartSlot = packKey + "|StartSlot";
    keys.Pack = std::move(packKey);
    return keys;
}

std::string PackCacheKeys::mapSave(std::int32_t mapId) const {
    return Pack + "|" + engine::text::intText(mapId) + "Save";
}

std::string PackCacheKeys::mapDialogs(std::int32_t mapId) const {
    return Pack + "|" + engine::text::intText(mapId) + "SaveDialogs";
}

}  // namespace level
