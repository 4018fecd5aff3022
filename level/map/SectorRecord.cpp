/*
 * Writes a sector as four texts and reads back its position alone; checking the length first makes
 * a short record log just one error.
 */
#include "level/map/SectorRecord.h"

#include "engine/text/NumberText.h"

namespace level {

SaveDataObject writeSectorRecord(const PropsID& prop, engine::Vector3 position) {
    using namespace engine::text;
    return {{intText(prop.ID), wholeText(position.x), wholeText(position.y), wholeText(position.z)}};
}

std::optional<engine::Vector3> readSectorOrigin(const RecordFields& fields) {
    if (!fields.require(4, "sector")) return std::nullopt;
    return fields.wholeVector(1);
}

}  // namespace level
