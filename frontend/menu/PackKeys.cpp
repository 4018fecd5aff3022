/*
 * Builds the preference key names by putting the slot number, and for a map its id, into fixed
 * patterns; slot 2 gives "2MapsData".
 */
#include "frontend/menu/PackKeys.h"

#include "engine/text/NumberText.h"

namespace frontend {

PackKeys PackKeys::of(std::int32_t slot) {
    std::string stem = engine::text::intText(slot);
    return {stem + "MapPackTargetName", stem + "MapsData", stem + "BD-ID"};
}

PackMapKeys PackMapKeys::of(std::int32_t slot, std::int32_t mapId) {
    PackMapKeys keys{level::MapKeys::of(slot, mapId), {}, {}, {}};
    keys.Name = engine::text::intText(slot) + "Map-" + engine::text::intText(mapId) + "Name";
    // The published-copy keys extend the base keys, so MapKeys must fill those first.
    keys.SaveLast = keys.Save + "Last";
    keys.SaveDialogsLast = keys.SaveDialogs + "Last";
    return keys;
}

}  // namespace frontend
