/*
 * Decides from the stored preferences whether a pack can be published, and words the refusal. The
 * checks run in a fixed order and the first that fails gives the verdict.
 */
#include "frontend/publish/PublishCheck.h"

#include <algorithm>

#include "frontend/menu/PackKeys.h"
#include "level/language/LanguageControler.h"

namespace frontend {

PublishCheck PublishCheck::of(const engine::prefs::PreferenceStore& store, std::int32_t slot,
                              const SaveDataSlot& maps) {
    if (maps.slotSave.empty()) return {Verdict::NoMaps, {}};
    // Only listed maps are compared, so reordering or removing maps is no change by itself. A map
    // added by AddLevel has empty published copies, so its non-empty record counts as changed.
    const bool changed = std::any_of(maps.slotSave.begin(), maps.slotSave.end(), [&](const SlotSave& map) {
        PackMapKeys keys = PackMapKeys::of(slot, map.mapID);
        return store.getString(keys.Save) != store.getString(keys.SaveLast) ||
               store.getString(keys.SaveDialogs) != store.getString(keys.SaveDialogsLast);
    });
    if (!changed) return {Verdict::NoChange, {}};
    // Stops at the first map in play order whose flag is 0, so the player is told of one map at a
    // time.
    for (const SlotSave& map : maps.slotSave)
        if (store.getInt(PackMapKeys::of(slot, map.mapID).ExitEndStart) == 0)
            return {Verdict::NoStartOrExit, map.mapName};
    return {Verdict::Ready, {}};
}

std::string PublishCheck::errorText() const {
    if (verdict == Verdict::NoMaps) return level::LanguageControler::translate(kNoMapsText);
    return level::LanguageControler::translate(kNoStartOrExitText) + " '" + mapName + "'";
}

}  // namespace frontend
