/*
 * Builds all three keys from one shared stem: slot 1 and map 12 give "1Map-12Save",
 * "1Map-12SaveDialogs" and "1Map-12ExitEndStart".
 */
#include "level/map/MapKeys.h"

#include "engine/text/NumberText.h"

namespace level {

MapKeys MapKeys::of(std::int32_t slot, std::int32_t mapId) {
    std::string stem = engine::text::intText(slot) + "Map-" + engine::text::intText(mapId);
    return {stem + "Save", stem + "SaveDialogs", stem + "ExitEndStart"};
}

MapKeys MapKeys::current(const engine::prefs::PreferenceStore& store) {
    return of(store.getInt("MapPackTarget"), store.getInt("TargetMapID"));
}

}  // namespace level
