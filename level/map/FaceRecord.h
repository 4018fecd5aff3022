#pragma once
// A face of a sector, W[1] onward: D0 the prop's id, D1 to D3 the whole texts of sector position minus face
// position, D4 to D6 the quarter turns of the face's world Euler angles. A `Wall` face adds D7, "1" when shown and
// "0" when wall joining hid it; a `WallAktiv` face adds D7, its mechanism id, and "SecretPanel" D8, its segment
// states. Faces of other kinds end at D6.

#include <cstdint>
#include <optional>

#include "engine/math/Vector3.h"
#include "level/map/MapRecord.h"
#include "level/map/RecordFields.h"
#include "level/mechanisms/SecretPanelRecord.h"
#include "level/props/PropsID.h"

namespace level {

struct FaceRecord {
    engine::Vector3 offset;          // sector position minus face position, world units
    engine::Vector3 euler;           // world Euler angles in degrees; quarter turns × 90 when read
    bool shown = true;               // Wall
    std::int32_t ID_Mexanizm = 0;    // WallAktiv
    MyClassSecretPanel SecretPanel;  // "SecretPanel"
};

SaveDataObject writeFaceRecord(const PropsID& prop, const FaceRecord& face);

// Reads a face record of this prop (D0 already matched its id). Absent, with the error logged, when the record is
// shorter than the prop's kind needs, a number or the segment states do not read, or the mechanism id is out of
// bounds.
std::optional<FaceRecord> readFaceRecord(const RecordFields& fields, const PropsID& prop);

}  // namespace level
