#pragma once
// A free object: D0 the prop's id, D1 to D3 the tenths texts of its world position, D4 to D6 the quarter turns of
// its world Euler angles; then by kind:
//   Logic     D7 mechanism id, D8 links record
//   Button    D7 mechanism id, D8 links record, D9 time-out; "Trigger" D10 the volume's end point (vector text)
//   MehAktiv  D7 mechanism id; "Fog" D8 to D10 fog, light and sky colours, D11 density, D12 blend time;
//             "Dialog" D8 its dialogue line ids joined by ", "
//   DefoltMex nothing more.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "level/map/MapRecord.h"
#include "level/map/RecordFields.h"
#include "level/mechanisms/LinkRecord.h"
#include "level/props/PropsID.h"

namespace level {

struct ObjectRecord {
    engine::Vector3 position;
    engine::Vector3 euler;  // world Euler angles in degrees; quarter turns × 90 when read
    std::int32_t ID_Mexanizm = 0;
    SaveLayerMas A;
    std::string TimeDeaktiv = "0";
    engine::Vector3 triggerEnd;
    engine::Color FogColor;
    engine::Color LighetColor;
    engine::Color ScyBoxColor;
    std::string FogDistans;
    std::string FogLerpSpeed;
    std::vector<std::int32_t> Dialogs;
};

// Logic, Button, MehAktiv and DefoltMex props are free objects; the other kinds are faces and have no object record.
bool isFreeObjectKind(PropsID::OPTIONS kind);

// The record of a free object of this prop (of a free-object kind).
SaveDataObject writeObjectRecord(const PropsID& prop, const ObjectRecord& object);

// Reads an object record of this prop (D0 already matched its id, the kind is a free-object kind). Absent, with
// the error logged, when the record is shorter than the prop needs, a number, colour, id list or links record does
// not read, or the mechanism id is out of bounds. A bad end point text reads as the zero vector after its error line.
std::optional<ObjectRecord> readObjectRecord(const RecordFields& fields, const PropsID& prop);

}  // namespace level
