#pragma once
// The first record of a sector, W[0]: D0 the prop's id (0 for the sector prop), D1 to D3 the sector's world
// position as whole texts.

#include <optional>

#include "engine/math/Vector3.h"
#include "level/map/MapRecord.h"
#include "level/map/RecordFields.h"
#include "level/props/PropsID.h"

namespace level {

SaveDataObject writeSectorRecord(const PropsID& prop, engine::Vector3 position);

// The position D1 to D3 of a record whose D0 read as 0; absent, with the error logged, when it does not read.
std::optional<engine::Vector3> readSectorOrigin(const RecordFields& fields);

}  // namespace level
