#pragma once
// One face of a sector as the editor stores it: the prop of this name at an offset from the sector's origin, turned
// by Euler degrees, shown or hidden (a face shared with the next sector is stored hidden).

#include "engine/math/Vector3.h"
#include "level/map/FaceRecord.h"
#include "level/props/PropsTable.h"

namespace playtest {

inline level::SaveDataObject storedFace(const level::PropsTable& props, const char* name, engine::Vector3 offset,
                                        engine::Vector3 euler, bool shown = true) {
    level::FaceRecord record;
    record.offset = offset;
    record.euler = euler;
    record.shown = shown;
    return level::writeFaceRecord(*props.findByName(name), record);
}

}  // namespace playtest
