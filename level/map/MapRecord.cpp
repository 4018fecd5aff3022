/*
 * Parses a map record in two stages: a strict cursor pass that accepts one exact spelling, then
 * the general JSON reader for a text the first pass turns down. The strict pass gives no reason
 * when it stops, so error messages come from the second stage.
 */
#include "level/map/MapRecord.h"

#include "engine/json/Record.h"
#include "level/map/CompactJsonCursor.h"

namespace level {

namespace {

// {"D":[…]}
bool readRecord(CompactJsonCursor& cursor, SaveDataObject& record) {
    return cursor.take("{\"D\":") && cursor.strings(record.D) && cursor.take("}");
}

}  // namespace

std::optional<SaveDataJSON> readCompactMapRecord(std::string_view text) {
    CompactJsonCursor cursor(text);
    SaveDataJSON map;
    // The chain stops at the first mismatch and can leave map half filled, so map is returned only
    // when read is true.
    const bool read = cursor.take("{\"SaveDataWall\":") && cursor.list([&] {
        SaveDataWalls& sector = map.SaveDataWall.emplace_back();
        return cursor.take("{\"W\":") && cursor.list([&] { return readRecord(cursor, sector.W.emplace_back()); }) &&
               cursor.take("}");
    }) && cursor.take(",\"SaveDataObject\":") &&
                      cursor.list([&] { return readRecord(cursor, map.SaveDataObject.emplace_back()); }) &&
                      cursor.take("}") && cursor.atEnd();
    if (!read) return std::nullopt;
    return map;
}

engine::Result<SaveDataJSON> readMapRecord(std::string_view text) {
    if (auto map = readCompactMapRecord(text)) return engine::Result<SaveDataJSON>::success(std::move(*map));
    return engine::json::read<SaveDataJSON>(text);
}

}  // namespace level
