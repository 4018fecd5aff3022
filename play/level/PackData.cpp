/*
 * Turns the JSON text cached under a pack's key into a CachedPack in two stages, because the map
 * list is itself JSON text held in the outer record's MapsJson field. Each stage that fails logs
 * its own error and ends the read, so a caller gets both records or neither.
 */
#include "play/level/PackData.h"

#include "engine/core/Log.h"
#include "engine/json/Record.h"

namespace play {

std::optional<CachedPack> readCachedPack(const engine::prefs::PreferenceStore& store, const std::string& key) {
    const std::string text = store.getString(key);
    if (text.empty()) {
        engine::Log::error("No pack is cached under \"" + key + "\"");
        return std::nullopt;
    }
    auto data = engine::json::read<PackData>(text);
    if (!data) {
        engine::Log::error("The pack cached under \"" + key + "\" does not read (" + data.error() + ")");
        return std::nullopt;
    }
    auto maps = engine::json::read<SaveDataSlot>(data.value().MapsJson);
    if (!maps) {
        engine::Log::error("The map list of the pack \"" + key + "\" does not read (" + maps.error() + ")");
        return std::nullopt;
    }
    return CachedPack{std::move(data).value(), std::move(maps).value()};
}

}  // namespace play
